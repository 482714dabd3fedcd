#pragma once

#include <string>

#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::Social {

/// Opens the system share sheet with `ShareLink`; the sheet's result is not observed.
class ShareButton : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;

    std::string ShareLink;
};

}  // namespace Tavrick::Social
