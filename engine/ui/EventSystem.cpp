/*
 * Turns touches and mouse state into enter, exit, press, release, click and drag events.
 * Processing a frame casts from the pointer positions, first at UI graphics and, if none is hit,
 * at 3D colliders, then sends events to handlers found from the hit object upwards. UI casts run
 * over a cached, sorted list of graphics that is rebuilt only when the UI changed. Per-pointer
 * state lives in a map between frames, so that a release can be matched with its press. Handlers
 * may destroy objects, so targets are held by handle and read again between calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <typeinfo>
#include <cstdint>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lent.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// World point to a rectangle's local point, as an affine map: columns and translation.
struct Affine {
    // Defaults to the identity, from which a root canvas without a parent starts.
    Vector3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1}, origin;
    Vector3 Apply(Vector3 p) const { return cx * p.x + cy * p.y + cz * p.z + origin; }
    // Leaves out the translation, as needed for directions.
    Vector3 ApplyLinear(Vector3 p) const { return cx * p.x + cy * p.y + cz * p.z; }
    // this ∘ other: first `other`, then this.
    Affine Then(const Affine& first) const {
        // Columns are directions, so only the linear part maps them; the origin is a point and
        // takes the whole map.
        return {ApplyLinear(first.cx), ApplyLinear(first.cy), ApplyLinear(first.cz), Apply(first.origin)};
    }
    // Columns of the rotation matrix of a unit quaternion.
    static void Columns(Quaternion q, Vector3& c0, Vector3& c1, Vector3& c2) {
        float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        c0 = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
        c1 = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
        c2 = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
    }
    // Parent space to the local space of a transform with this local pose; a zero scale maps
    // to 0 as the transform's own inverse does.
    static Affine InverseOfLocal(Vector3 t, Quaternion q, Vector3 s) {
        auto inv = [](float v) { return v != 0.0f ? 1.0f / v : 0.0f; };
        Vector3 r0, r1, r2;  // rows of the inverse rotation are the columns of the rotation
        Columns(q, r0, r1, r2);
        Vector3 is{inv(s.x), inv(s.y), inv(s.z)};
        // diag(1/s) · Rᵀ, by columns.
        Affine a{{r0.x * is.x, r1.x * is.y, r2.x * is.z},
                 {r0.y * is.x, r1.y * is.y, r2.y * is.z},
                 {r0.z * is.x, r1.z * is.y, r2.z * is.z},
                 {}};
        // The inverse of p = R·S·x + t is x = S⁻¹·Rᵀ·(p − t), so the offset is the mapped −t. With
        // t.x = 10, scale 2 and no rotation, 14 maps to 7 − 5 = 2.
        a.origin = -a.ApplyLinear(t);
        return a;
    }
    // Local space of a transform with this local pose to its parent's space.
    static Affine OfLocal(Vector3 t, Quaternion q, Vector3 s) {
        Vector3 c0, c1, c2;
        Columns(q, c0, c1, c2);
        return {c0 * s.x, c1 * s.y, c2 * s.z, t};
    }
    static Affine FromTransform(const Transform* t) {
        // Reads the map off the transform by sampling: the images of the three unit points, less
        // the image of the origin, are its columns.
        Vector3 o = t->TransformPoint({0, 0, 0});
        return {t->TransformPoint({1, 0, 0}) - o, t->TransformPoint({0, 1, 0}) - o, t->TransformPoint({0, 0, 1}) - o, o};
    }
    static Affine FromTransformInverse(const Transform* t) {
        Vector3 o = t->InverseTransformPoint({0, 0, 0});
        return {t->InverseTransformPoint({1, 0, 0}) - o, t->InverseTransformPoint({0, 1, 0}) - o,
                t->InverseTransformPoint({0, 0, 1}) - o, o};
    }
};

// One graphic as the hit test needs it, copied at a rebuild. Its raw pointers are good only while
// the cache is current, so a change in registration has to make the cache stale.
struct Entry {
    Graphic* graphic;
    const Canvas* root;
    int rank;  // 0 screen overlay, 1 through a camera
    // Order of the nearest overriding canvas, else of the root; higher lies on top.
    int sortKey;
    int rootId;
    int depth;
    Affine toLocal;
    Vector3 normal;
    // Completes the plane equation: dot(normal, p) + planeD = 0 for each point p of the
    // rectangle's plane.
    float planeD;
    Rect rect;
};

// What is compared of each canvas before a cast. The public fields can be written directly, so
// they are checked by value instead of relying on the version counter alone.
struct CanvasSignature {
    const Canvas* canvas;
    RenderMode mode;
    int order;
    bool overrideSorting;
    const Camera* camera;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    bool operator==(const CanvasSignature& o) const {
        return canvas == o.canvas && mode == o.mode && order == o.order && overrideSorting == o.overrideSorting &&
               camera == o.camera && position.x == o.position.x && position.y == o.position.y &&
               position.z == o.position.z && rotation.x == o.rotation.x && rotation.y == o.rotation.y &&
               rotation.z == o.rotation.z && rotation.w == o.rotation.w && scale.x == o.scale.x &&
               scale.y == o.scale.y && scale.z == o.scale.z;
    }
};

// A camera canvas without a camera counts as an overlay too, matching the null that eventCamera()
// returns for it.
bool IsOverlay(const Canvas* root) {
    return root->renderMode == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera);
}

// The hit-test cache: every live graphic with its rectangle's plane, local map and place in the
// drawing order, top-most first. Rebuilt only when UI geometry, registration or a canvas setting
// changed, so a still UI is tested without walking its hierarchy.
class GraphicIndex {
public:
    const std::vector<Entry>& Entries() {
        detail::UISystem& ui = detail::UISystem::Get();
        // Rectangles as the frame would leave them: canvases on a resized screen, and layouts
        // built since the last draw (a UI made between frames is hit where it will be drawn).
        if (Screen::width != screenW_ || Screen::height != screenH_) ui.UpdateCanvases();
        // Layout runs before the staleness check, so that what it moves is picked up in the same
        // call.
        ui.EnsureLayout();
        if (Stale()) Rebuild();
        return entries_;
    }

private:
    bool Stale() {
        detail::UISystem& ui = detail::UISystem::Get();
        // Fills scratch_, which Rebuild() stores as the new signatures, so a rebuild must follow
        // this check directly.
        CollectSignatures(scratch_);
        bool stale = ui.version != version_ || Screen::width != screenW_ || Screen::height != screenH_ ||
                     scratch_ != signatures_;
        return stale;
    }

    void CollectSignatures(std::vector<CanvasSignature>& out) {
        out.clear();
        for (const Canvas* c : detail::UISystem::Get().canvases) {
            const Transform* t = c->transform();
            out.push_back({c, c->renderMode, c->sortingOrder, c->overrideSorting, c->worldCamera.Get(),
                           t->position(), t->rotation(), t->lossyScale()});
        }
    }

    void Rebuild() {
        detail::UISystem& ui = detail::UISystem::Get();
        version_ = ui.version;
        screenW_ = Screen::width;
        screenH_ = Screen::height;
        signatures_ = scratch_;
        walked_.clear();
        walked_.reserve(ui.graphics.size());
        byObject_.Build(ui.graphics);
        canvasObjects_.clear();
        for (Canvas* c : ui.canvases) canvasObjects_.emplace_back(c->gameObject(), c);
        for (const Canvas* c : ui.canvases) {
            // Nested canvases are reached by the walk from their root; starting from them as well
            // would list their graphics twice.
            if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
            int depth = 0;
            // A root canvas may itself sit below plain objects, whose pose has to be included.
            const Transform* above = c->transform()->parent();
            Pose start;
            if (above) {
                start.fromWorld = Affine::FromTransformInverse(above);
                start.toWorld = Affine::FromTransform(above);
                start.rotation = above->rotation();
            }
            Walk(c->gameObject(), {c, IsOverlay(c) ? 0 : 1, c->GetInstanceID(), c->sortingOrder}, depth, start);
        }
        // Top-most first; the entries are sorted by index to keep the large records in place.
        order_.resize(walked_.size());
        for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<uint32_t>(i);
        std::sort(order_.begin(), order_.end(), [this](uint32_t ia, uint32_t ib) {
            const Entry& a = walked_[ia];
            const Entry& b = walked_[ib];
            // Overlays come before camera canvases, then higher order, higher root id and greater
            // depth. An overlay of order 0 thus beats a camera canvas of order 5. The id keeps the
            // graphics of two roots with equal orders from interleaving by depth.
            if (a.rank != b.rank) return a.rank < b.rank;
            if (a.sortKey != b.sortKey) return a.sortKey > b.sortKey;
            if (a.rootId != b.rootId) return a.rootId > b.rootId;
            return a.depth > b.depth;
        });
        entries_.clear();
        entries_.reserve(order_.size());
        for (uint32_t i : order_) entries_.push_back(walked_[i]);
    }

    // A parent's world pose during the walk: composed downwards so each rectangle costs one step
    // instead of a walk up its parents.
    struct Pose {
        Affine fromWorld;
        Affine toWorld;
        Quaternion rotation;
    };
    struct RootInfo {
        const Canvas* root;
        int rank;
        int rootId;
        int sortKey;  // of the nearest canvas that sorts on its own
    };

    const Canvas* CanvasOn(const GameObject* go) const {
        for (const auto& [object, canvas] : canvasObjects_)
            if (object == go) return canvas;
        return nullptr;
    }

    // Visits an object before its children and the children in order, counting depth across the
    // whole root. If the root has children A and B, and A has a child A1, the depths are root 0, A
    // 1, A1 2, B 3: children cover their parents and later siblings cover earlier ones. The
    // counter is shared by reference, while `info` is a copy, so a canvas's override reaches only
    // its own subtree.
    void Walk(GameObject* go, RootInfo info, int& depth, const Pose& parent) {
        if (!go->activeInHierarchy()) return;
        if (const Canvas* here = CanvasOn(go)) {
            // A disabled canvas hides what is below it.
            if (!here->enabled()) return;
            if (here->overrideSorting) info.sortKey = here->sortingOrder;
        }
        const Transform* tr = go->transform();
        Vector3 lp = tr->localPosition();
        Quaternion lr = tr->localRotation();
        Vector3 ls = tr->localScale();
        Pose pose;
        // World to parent to local here, and local to parent to world below; the map passed as
        // argument is applied first.
        pose.fromWorld = Affine::InverseOfLocal(lp, lr, ls).Then(parent.fromWorld);
        pose.toWorld = parent.toWorld.Then(Affine::OfLocal(lp, lr, ls));
        pose.rotation = parent.rotation * lr;
        // An object can carry several graphics; they share one depth.
        for (int i = byObject_.Find(go); i >= 0; i = byObject_.Next(i)) {
            Graphic* g = byObject_.Item(i);
            RectTransform* rt = g->rectTransform();
            if (!rt) continue;
            Entry e;
            e.graphic = g;
            e.root = info.root;
            e.rank = info.rank;
            e.sortKey = info.sortKey;
            e.rootId = info.rootId;
            e.depth = depth;
            e.toLocal = pose.fromWorld;
            Vector3 c0, c1, c2;
            Affine::Columns(pose.rotation, c0, c1, c2);
            // Facing the viewer, whatever the scale.
            e.normal = -c2;
            // Solves the plane equation at the rectangle's own origin: at z = 90 with normal (0,
            // 0, −1), planeD is 90.
            e.planeD = -Vector3::Dot(e.normal, pose.toWorld.origin);
            e.rect = rt->rect();
            walked_.push_back(e);
        }
        ++depth;
        const auto& children = go->Children();
        for (size_t i = 0; i < children.size(); ++i) Walk(children[i].get(), info, depth, pose);
    }

    // Graphics by object: open addressing over reused arrays, so a rebuild allocates nothing
    // once the arrays have grown.
    class ObjectIndex {
    public:
        void Build(const std::vector<Graphic*>& graphics) {
            // A power of two at least twice the number of graphics: 20 graphics give 64 slots. The
            // mask needs the power of two, and the free slots guarantee that probing ends.
            size_t size = 16;
            while (size < graphics.size() * 2) size *= 2;
            mask_ = size - 1;
            keys_.assign(size, nullptr);
            heads_.assign(size, -1);
            items_ = graphics;
            next_.assign(graphics.size(), -1);
            for (size_t i = 0; i < graphics.size(); ++i) {
                size_t slot = Slot(graphics[i]->gameObject());
                keys_[slot] = graphics[i]->gameObject();
                // Graphics on the same object form a chain through next_, with the last registered
                // at its head and -1 at its end.
                next_[i] = heads_[slot];
                heads_[slot] = static_cast<int>(i);
            }
        }
        int Find(const GameObject* go) const {
            size_t slot = Slot(go);
            // Probing stops at the object's own slot or at a free one; a free one means the object
            // has no graphic.
            return keys_[slot] == go ? heads_[slot] : -1;
        }
        int Next(int i) const { return next_[i]; }
        Graphic* Item(int i) const { return items_[i]; }

    private:
        size_t Slot(const GameObject* go) const {
            size_t h = (reinterpret_cast<uintptr_t>(go) >> 4) * 0x9E3779B97F4A7C15ull;
            // The low bits of a product depend only on the low bits of its factors, so the slot is
            // taken from higher ones.
            size_t slot = (h >> 16) & mask_;
            while (keys_[slot] && keys_[slot] != go) slot = (slot + 1) & mask_;
            return slot;
        }
        std::vector<const GameObject*> keys_;
        std::vector<int> heads_;
        std::vector<int> next_;
        std::vector<Graphic*> items_;
        size_t mask_ = 0;
    };

    std::vector<Entry> entries_;
    std::vector<Entry> walked_;
    std::vector<uint32_t> order_;
    ObjectIndex byObject_;
    std::vector<std::pair<const GameObject*, const Canvas*>> canvasObjects_;
    std::vector<CanvasSignature> signatures_;
    std::vector<CanvasSignature> scratch_;
    uint64_t version_ = 0;
    // No real screen size is -1, so the first query builds the cache.
    int screenW_ = -1;
    int screenH_ = -1;
};

}  // namespace

struct EventSystem::Impl {
    GraphicIndex index;
    // By pointer id. A map keeps references to its elements valid when others are added, which the
    // processing methods rely on while handlers run.
    std::map<int, PointerEventData> pointers;
    // Fingers that ended in the last processing; they are erased at the start of the next.
    std::vector<int> releasedTouches;
    // In registration order, which settles ties between cameras of equal depth.
    std::vector<PhysicsRaycaster*> raycasters;
    std::vector<RaycastResult> scratch;
    // Buffers kept between frames so that a steady frame costs no allocation; a nested use (a
    // handler feeding input) finds them lent out and works on fresh ones.
    std::vector<PhysicsRaycaster*> liveBuffer;
    std::vector<Touch> touchesBuffer;
    std::vector<Ref<GameObject>> hoveredBuffer, exitsBuffer, entersBuffer;
    std::vector<GameObject*> orderBuffer;

    // --- casting ---------------------------------------------------------------------------------

    // Appends the UI hits under the point, top-most first; only the first when `topOnly`.
    void CastGraphics(Vector2 sp, std::vector<RaycastResult>& out, bool topOnly) {
        const std::vector<Entry>& entries = index.Entries();
        const Canvas* rayRoot = nullptr;
        const Camera* camera = nullptr;
        Ray ray;
        bool rayValid = false;
        for (const Entry& e : entries) {
            Graphic* g = e.graphic;
            if (!g->raycastTarget) continue;
            // The ray depends only on the root and the point, so it is made anew just when the
            // root changes from one entry to the next.
            if (e.root != rayRoot) {
                rayRoot = e.root;
                camera = IsOverlay(e.root) ? nullptr : e.root->eventCamera();
                rayValid = IsOverlay(e.root) || camera != nullptr;
                // Outside the camera's part of the screen, nothing of this root can be hit.
                if (camera && !camera->pixelRect().Contains(sp)) rayValid = false;
                if (rayValid) ray = RectTransformUtility::ScreenPointToRay(camera, sp);
            }
            if (!rayValid) continue;
            float denom = Vector3::Dot(e.normal, ray.direction);
            // The ray runs along the plane, and the division below would blow up.
            if (std::fabs(denom) < 1e-8f) continue;
            // Solves dot(normal, origin + t · direction) + planeD = 0 for t. From z = −10 along +z
            // to a plane at z = 90 with normal (0, 0, −1), t is −(10 + 90) / −1 = 100.
            float t = -(Vector3::Dot(e.normal, ray.origin) + e.planeD) / denom;
            // The plane lies behind the camera. An overlay has no camera to be behind, so any sign
            // passes there.
            if (camera && t < 0.0f) continue;
            Vector3 hit = ray.GetPoint(t);
            Vector3 local = e.toLocal.Apply(hit);
            if (!e.rect.Contains({local.x, local.y})) continue;
            // The graphic's own test runs after the cheap rectangle test and can still refuse the
            // hit.
            if (!g->Raycast(sp, camera)) continue;
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.distance = camera ? t : 0.0f;
            r.worldPosition = hit;
            r.worldNormal = e.normal;
            r.screenPosition = sp;
            r.sortingOrder = e.sortKey;
            r.depth = e.depth;
            r.isUI = true;
            out.push_back(r);
            if (topOnly) return;
        }
    }

    void CastPhysics(Vector2 sp, std::vector<RaycastResult>& out, bool topOnly) {
        Lent lentLive(liveBuffer);
        std::vector<PhysicsRaycaster*>& live = *lentLive;
        live.clear();
        // Deepest camera first; each after those of its depth found before (a stable order
        // without the buffer a stable sort takes).
        auto deeper = [](PhysicsRaycaster* a, PhysicsRaycaster* b) {
            // The cameras are not checked for null here, as only raycasters that have one are
            // inserted.
            return a->eventCamera()->depth > b->eventCamera()->depth;
        };
        // Each raycaster goes in after those of equal depth: depths 0, 5, 5 in registration order
        // end up as the first 5, the second 5, then 0.
        for (PhysicsRaycaster* r : raycasters)
            if (r->isActiveAndEnabled() && r->eventCamera())
                live.insert(std::upper_bound(live.begin(), live.end(), r, deeper), r);
        for (PhysicsRaycaster* r : live) {
            RaycastResult hit;
            if (!r->Raycast(sp, hit)) continue;
            out.push_back(hit);
            if (topOnly) return;
        }
    }

    RaycastResult Top(Vector2 sp) {
        scratch.clear();
        // UI wins over colliders whatever their distance, since physics is asked only when no
        // graphic was hit.
        CastGraphics(sp, scratch, true);
        if (scratch.empty()) CastPhysics(sp, scratch, true);
        return scratch.empty() ? RaycastResult{} : scratch.front();
    }

    // --- pointer processing ----------------------------------------------------------------------

    static GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
        // Finds the nearest object that is an ancestor of both, counting the two themselves; null
        // when they share none.
        if (!a || !b) return nullptr;
        for (GameObject* x = a; x; x = x->parentObject())
            for (GameObject* y = b; y; y = y->parentObject())
                if (x == y) return x;
        return nullptr;
    }

    // Moves the hover from the old object to the new one, ancestors included, and leaves alone
    // what both share. Going from A/B/C to A/D, first C and then B get an exit, D gets an enter,
    // and A gets nothing. A null new object ends all hovering.
    void ExitAndEnter(PointerEventData& data, GameObject* newEnter) {
        Ref<GameObject> target = newEnter;
        // Either the pointer leaves everything, or the old object is gone or never existed.
        // Whatever still counts as hovered gets its exit; with a new object, entering then goes on
        // below with an empty list.
        if (!newEnter || !data.pointerEnter) {
            // Deepest first: from the object the pointer was over upwards, then any left over.
            Lent lentHovered(hoveredBuffer);
            std::vector<Ref<GameObject>>& hovered = *lentHovered;
            hovered.clear();
            hovered.swap(data.hovered);  // the pointer keeps the kept buffer's capacity
            Lent lentOrder(orderBuffer);
            std::vector<GameObject*>& order = *lentOrder;
            order.clear();
            for (GameObject* g = data.pointerEnter.Get(); g; g = g->parentObject())
                if (std::any_of(hovered.begin(), hovered.end(), [g](const Ref<GameObject>& r) { return r.Get() == g; }))
                    order.push_back(g);
            Lent lentExits(exitsBuffer);
            std::vector<Ref<GameObject>>& exits = *lentExits;
            exits.assign(order.begin(), order.end());
            for (auto& h : hovered)
                if (h && std::find(order.begin(), order.end(), h.Get()) == order.end()) exits.push_back(h);
            for (auto& h : exits) ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), data, ExecuteEvents::PointerExit);
            exits.clear();
            hovered.clear();
            if (!target) {
                data.pointerEnter = nullptr;
                return;
            }
        }
        newEnter = target.Get();
        // Still over the same object, so there is nothing to send.
        if (data.pointerEnter.Get() == newEnter) return;
        GameObject* common = FindCommonRoot(data.pointerEnter.Get(), newEnter);
        Ref<GameObject> commonRef = common;
        if (GameObject* old = data.pointerEnter.Get()) {
            Lent lentExits(exitsBuffer);
            std::vector<Ref<GameObject>>& exits = *lentExits;
            exits.clear();
            // The chain is collected before anything is sent, since a handler may move or destroy
            // objects along it.
            for (GameObject* g = old; g && g != common; g = g->parentObject()) exits.emplace_back(g);
            for (auto& e : exits) {
                GameObject* g = e.Get();
                if (!g) continue;
                ExecuteEvents::Execute<IPointerExitHandler>(g, data, ExecuteEvents::PointerExit);
                // Drops the object just left, along with any handle whose object is gone.
                std::erase_if(data.hovered, [&e](const Ref<GameObject>& r) { return !r || r == e; });
            }
            exits.clear();
        }
        // An exit handler may have destroyed the new object or the shared parent.
        newEnter = target.Get();
        // Set before the enter handlers run, so they see the new object as the current one.
        data.pointerEnter = newEnter;
        if (!newEnter) return;
        common = commonRef.Get();
        Lent lentEnters(entersBuffer);
        std::vector<Ref<GameObject>>& enters = *lentEnters;
        enters.clear();
        for (GameObject* g = newEnter; g && g != common; g = g->parentObject()) enters.emplace_back(g);
        for (auto& e : enters) {
            GameObject* g = e.Get();
            if (!g) continue;
            ExecuteEvents::Execute<IPointerEnterHandler>(g, data, ExecuteEvents::PointerEnter);
            data.hovered.push_back(e);
        }
        enters.clear();
    }

    // Settles who takes the press and who would drag. Release and drag later work from the objects
    // stored here, not from what lies under the pointer by then.
    static void Press(PointerEventData& data, GameObject* overObject) {
        Ref<GameObject> over = overObject;
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        // Back to the default before any handler runs, as a potential-drag handler may clear it.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;

        GameObject* pressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over.Get(), data, ExecuteEvents::PointerDown);
        // Without a down handler, the click handler is recorded as pressed; otherwise a control
        // that handles only clicks could never match its release.
        if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
        float now = static_cast<float>(Time::unscaledTime);
        // Measured from the previous press on the same object: presses at 1.00, 1.20 and 1.45 s
        // count 1, 2, 3, and one at 1.80 s starts again at 1.
        if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds) ++data.clickCount;
        else data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = pressed;
        data.rawPointerPress = over;
        data.lastPress = pressed;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
        if (GameObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data, ExecuteEvents::InitializePotentialDrag);
    }

    static void Release(PointerEventData& data, GameObject* overObject) {
        Ref<GameObject> over = overObject;
        // The release goes to whoever got the press, wherever the pointer is now.
        if (GameObject* pressed = data.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, ExecuteEvents::PointerUp);
        // The release is resolved to a handler as the press was, so pressing a button's label and
        // releasing over its background still counts as a click.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
        // Read again, since the up handler may have destroyed the object.
        GameObject* pressed = data.pointerPress.Get();
        if (pressed && pressed == clickHandler && data.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(pressed, data, ExecuteEvents::PointerClick);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // Only a drag that really began gets an end, and it comes after the up and the click.
        if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, data, ExecuteEvents::EndDrag);
        data.dragging = false;
        data.pointerDrag = nullptr;
    }

    static void Drag(PointerEventData& data, int threshold) {
        GameObject* drag = data.pointerDrag.Get();
        if (!data.IsPointerMoving() || !drag) return;
        if (!data.dragging) {
            float t = static_cast<float>(threshold);
            // The distance counts from where the press began, not from the last frame. With a
            // threshold of 10, a move of (6, 7) gives 85 < 100 and waits, while (8, 7) gives 113
            // and begins the drag.
            if (data.useDragThreshold && (data.pressPosition - data.position).sqrMagnitude() < t * t) return;
            ExecuteEvents::Execute<IBeginDragHandler>(drag, data, ExecuteEvents::BeginDrag);
            // The same call goes on to send the first drag event.
            data.dragging = true;
        }
        // A drag takes the pointer from the pressed object: it is released and cannot click.
        if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, ExecuteEvents::PointerUp);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        if (GameObject* d = data.pointerDrag.Get()) ExecuteEvents::Execute<IDragHandler>(d, data, ExecuteEvents::Drag);
    }

    void ProcessTouch(const Touch& touch, int threshold) {
        auto [it, created] = pointers.try_emplace(touch.fingerId);
        PointerEventData& data = it->second;
        data.Reset();
        data.pointerId = touch.fingerId;
        data.button = InputButton::Left;
        // Taken before the position is overwritten. A new touch has no earlier position to compare
        // with, so it starts at zero.
        data.delta = created || touch.phase == TouchPhase::Began ? Vector2{} : touch.position - data.position;
        data.position = touch.position;
        data.pointerCurrentRaycast = Top(touch.position);
        // Handlers may destroy what the pointer is over; read it afresh at each step.
        const Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;

        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (touch.phase == TouchPhase::Began) {
            // Hover is updated first, so the object gets its enter before its press.
            ExitAndEnter(data, over.Get());
            Press(data, over.Get());
        }
        if (released) {
            // The up and the click are sent before the exits; a lifted finger is then over
            // nothing.
            Release(data, over.Get());
            ExitAndEnter(data, nullptr);
            // Kept for this frame so `IsPointerOverGameObject` still answers for the release.
            releasedTouches.push_back(touch.fingerId);
            return;
        }
        ExitAndEnter(data, over.Get());
        Drag(data, threshold);
    }

    void ProcessMouse(int threshold) {
        Vector3 mp = Input::mousePosition();
        Vector2 pos{mp.x, mp.y};
        // One cast serves all three buttons, as they share one position.
        RaycastResult hit = Top(pos);
        static constexpr int kIds[3] = {PointerEventData::kMouseLeftId, PointerEventData::kMouseRightId,
                                        PointerEventData::kMouseMiddleId};
        // The index is at once the mouse button's number, the InputButton value and the place in
        // kIds.
        for (int b = 0; b < 3; ++b) {
            auto [it, created] = pointers.try_emplace(kIds[b]);
            PointerEventData& data = it->second;
            data.Reset();
            data.pointerId = kIds[b];
            data.button = static_cast<InputButton>(b);
            data.delta = created ? Vector2{} : pos - data.position;
            data.position = pos;
            data.pointerCurrentRaycast = hit;
            const Ref<GameObject>& over = hit.gameObject;
            // Down is handled before up, so a click that starts and ends within one frame still
            // goes through.
            if (Input::GetMouseButtonDown(b)) Press(data, over.Get());
            if (Input::GetMouseButtonUp(b)) Release(data, over.Get());
            // Hover follows the left pointer only.
            if (b == 0) ExitAndEnter(data, over.Get());
            Drag(data, threshold);
        }
    }

    void Process(int threshold) {
        // These fingers already got their exits. Erasing them first keeps a new touch with the
        // same id from inheriting old state.
        for (int id : releasedTouches) pointers.erase(id);
        releasedTouches.clear();
        const std::vector<Touch>& touches = Input::touches();
        // Fingers that vanished without an end (a driver change) leave quietly.
        for (auto it = pointers.begin(); it != pointers.end();) {
            int id = it->first;
            bool mouse = id < 0;
            bool present = std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
            // Mouse pointers are not in the touch list, so they have to be spared here.
            if (!mouse && !present) {
                ExitAndEnter(it->second, nullptr);
                it = pointers.erase(it);
            } else {
                ++it;
            }
        }
        // Touches take precedence; the mouse is read only in a frame without any.
        if (!touches.empty()) {
            // Copy: a handler may feed input, which must not move the list under us.
            Lent lentFrame(touchesBuffer);
            std::vector<Touch>& frame = *lentFrame;
            frame.assign(touches.begin(), touches.end());
            for (const Touch& t : frame) ProcessTouch(t, threshold);
        } else if (Input::mousePresent()) {
            ProcessMouse(threshold);
        }
    }
};

EventSystem::EventSystem() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as the unique_ptr needs the full type to delete it.
EventSystem::~EventSystem() = default;

EventSystem& EventSystem::current() {
    // Constructed on the first call and shared by all callers.
    static EventSystem system;
    return system;
}

bool EventSystem::IsPointerOverGameObject() const {
    const std::vector<Touch>& touches = Input::touches();
    // Without an id, the first finger in the list is asked about, or the left mouse pointer when
    // nothing touches the screen.
    if (!touches.empty()) return IsPointerOverGameObject(touches.front().fingerId);
    return IsPointerOverGameObject(PointerEventData::kMouseLeftId);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerEventData(pointerId);
    // Answers from the pointer's last processed cast; a hit on a 3D collider does not count.
    return data && data->pointerCurrentRaycast.isUI && data->pointerCurrentRaycast.isValid();
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto it = impl_->pointers.find(pointerId);
    // Points into the map, so it holds only until that pointer is erased: for a finger, in the
    // processing after its release, or at a reset.
    return it == impl_->pointers.end() ? nullptr : &it->second;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    // Graphics come first and colliders after them; the two groups are not merged by distance.
    impl_->CastGraphics(screenPoint, results, false);
    impl_->CastPhysics(screenPoint, results, false);
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) { return impl_->Top(screenPoint); }

void EventSystem::Process() { impl_->Process(pixelDragThreshold); }

void EventSystem::Reset() {
    // Presses and hovers are forgotten without up or exit events, and raycasters have to be added
    // again afterwards.
    impl_->pointers.clear();
    impl_->releasedTouches.clear();
    impl_->raycasters.clear();
    pixelDragThreshold = 10;
}

void EventSystem::AddRaycaster(PhysicsRaycaster* raycaster) {
    // A second registration is ignored, or RaycastAll() would report the same raycaster's hit
    // twice.
    if (std::find(impl_->raycasters.begin(), impl_->raycasters.end(), raycaster) == impl_->raycasters.end())
        impl_->raycasters.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(PhysicsRaycaster* raycaster) { std::erase(impl_->raycasters, raycaster); }

// Plays a left click on a control from code: down, up and click go to its handlers without a cast,
// so whatever lies on top of it does not matter. It works on its own pointer data and leaves the
// tracked pointers alone. True means the control was alive, active and interactable, not that a
// handler took the click.
bool EventSystem::Click(Selectable* button) {
    if (!button || !IsAlive(button)) {
        Debug::LogWarning("Click: no button to click");
        return false;
    }
    GameObject* go = button->gameObject();
    if (!go->activeInHierarchy() || !button->isActiveAndEnabled()) {
        Debug::LogWarning("Click: " + go->name + " is not active", button);
        return false;
    }
    if (!button->IsInteractable()) {
        Debug::LogWarning("Click: " + go->name + " is not interactable", button);
        return false;
    }
    PointerEventData data;
    data.pointerId = PointerEventData::kMouseLeftId;
    data.button = InputButton::Left;
    // Handlers that read the position get the rectangle's centre as seen on screen; without a
    // RectTransform it keeps its default.
    if (RectTransform* rt = dynamic_cast<RectTransform*>(button->transform())) {
        Canvas* canvas = go->GetComponentInParent<Canvas>(true);
        Camera* camera = canvas ? canvas->eventCamera() : nullptr;
        data.position = RectTransformUtility::WorldToScreenPoint(camera, rt->TransformPoint(rt->rect().center()));
    }
    data.pressPosition = data.position;
    data.pointerCurrentRaycast.gameObject = go;
    data.pointerCurrentRaycast.isUI = true;
    data.pointerCurrentRaycast.screenPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.clickCount = 1;
    data.clickTime = static_cast<float>(Time::unscaledTime);

    Ref<GameObject> target = go;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(go, data, ExecuteEvents::PointerDown);
    // The same fallback as in Press(), so a control without a down handler still counts as
    // pressed.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go);
    data.pointerPress = pressed;
    data.rawPointerPress = go;
    if (pressed) ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, ExecuteEvents::PointerUp);
    // The down or up handler may have destroyed the control, in which case no click follows.
    if (GameObject* still = target.Get()) {
        if (GameObject* clicker = ExecuteEvents::GetEventHandler<IPointerClickHandler>(still))
            ExecuteEvents::Execute<IPointerClickHandler>(clicker, data, ExecuteEvents::PointerClick);
    }
    return true;
}

}  // namespace Engine
