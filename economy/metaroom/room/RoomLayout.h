#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Record.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Game::MetaRoom {

/// One decor element of a room layout, named by its product's element id.
struct RoomLayoutElement {
    std::string id;
    Engine::Vector3 position;
    /// Name of the placeholder shown while the element is hidden ("" for none).
    std::string placeholder;
    std::vector<std::string> dependItems;
    std::string activateAnim;
    std::string clickAnim;

    TAVRICK_RECORD(id, position, placeholder, dependItems, activateAnim, clickAnim)
};

struct RoomLayoutPlaceholder {
    std::string name;
    Engine::Vector3 position;

    TAVRICK_RECORD(name, position)
};

/// A waypoint of the cat's walk graph; neighbours by name.
struct RoomLayoutWaypoint {
    std::string name;
    int level = 0;
    Engine::Vector3 position;
    std::vector<std::string> neighbours;

    TAVRICK_RECORD(name, level, position, neighbours)
};

/// The room's layout file: what its builder makes of the room template.
struct RoomLayout {
    /// Limits on what a layout may ask for; more is refused whole.
    static constexpr size_t kMaxElements = 256;
    static constexpr size_t kMaxWaypoints = 256;
    static constexpr size_t kMaxNames = 64;

    std::vector<RoomLayoutElement> elements;
    std::vector<RoomLayoutPlaceholder> placeholders;
    std::vector<RoomLayoutWaypoint> waypoints;
    /// Element ids with a reaction bubble of their own, bubble by bubble.
    std::vector<std::string> bubbleProducts;
    Engine::Vector3 leftSide{-5, 0, 0};
    Engine::Vector3 rightSide{5, 0, 0};
    float catSpeedOnLayer = 1.0f;
    float catSpeedBetweenLayers = 0.8f;

    TAVRICK_RECORD(elements, placeholders, waypoints, bubbleProducts, leftSide, rightSide, catSpeedOnLayer,
                   catSpeedBetweenLayers)

    /// Reads a layout; false (with an error line) for text that does not fit or exceeds the limits.
    static bool Read(std::string_view json, RoomLayout& out);
    /// Builds the room view under `root`: the room (`MetaGame`), its camera, elements,
    /// placeholders, cat walker, bubbles and variant picker.
    static void Build(Engine::GameObject& root, const RoomLayout& layout);
};

/// The room template of room position `room`, "MetaRoom/Room_<room>", built from the layout
/// file "MetaRoom_<room>/RoomLayout" of the built-in resources; false when there is no
/// usable layout.
bool RegisterRoomTemplate(int room);
std::string RoomTemplateAddress(int room);

}  // namespace Tavrick::Game::MetaRoom
