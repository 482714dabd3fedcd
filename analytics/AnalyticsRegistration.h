#pragma once

namespace Tavrick::Analytics {

/// Registers the analytics library: the outlet templates ("Analytics/..."), the consent popups
/// (over the UI framework's templates, so it runs after the UI's registration), and the start-up
/// children of the first scene's loader: the analytics service, the backend's dependency
/// check and the remote configuration in the first chunk (ahead of every service whose
/// configuration the remote values overlay); in the second the consent service, the push and
/// local notification services with the come-back reminder, the social login manager and the
/// milestone trackers.
void RegisterAnalytics();

}  // namespace Tavrick::Analytics
