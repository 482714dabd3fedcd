#pragma once

namespace Platform {

/// Stand-in for the Android check whether Google Play services are usable: answers the
/// connection result code a test sets (0, success, by default) and counts the questions.
class GoogleApiAvailability {
public:
    static int IsGooglePlayServicesAvailable() {
        ++state().calls;
        return state().code;
    }
    static void SetResultCode(int code) { state().code = code; }
    static int Calls() { return state().calls; }
    static void ResetForTests() { state() = {}; }

private:
    struct State {
        int code = 0;
        int calls = 0;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace Platform
