#pragma once

// Forward declarations of the engine core, for headers that only name these types.
namespace Engine {
class Object;
class GameObject;
class Component;
class Behaviour;
class Transform;
class Scene;
class ScriptableObject;
class TextAsset;
class Prefab;
template <class T>
class Ref;
template <class... Args>
class Event;
class Subscription;
template <class T>
class Task;
class CancellationToken;
class CancellationTokenSource;
struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
struct Rect;
struct Bounds;
struct DateTime;
struct TimeSpan;
class Collider;
struct Collision;
}  // namespace Engine
