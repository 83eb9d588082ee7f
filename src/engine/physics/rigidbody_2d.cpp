/*
 * Turns the component's calls into calls on a Box2D body, which its driver creates and owns.
 * Numeric settings pass a range check first, and a refused one is logged and leaves the old value
 * standing. Mass and constraints go through the driver, which applies the mass just before a step;
 * damping, gravity scale and velocities go straight to the body. Angles are degrees here and
 * radians in Box2D.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/physics/simulation/body_driver.h"
#include "engine/physics/simulation/simulation.h"

namespace Engine {
namespace {

/// One bad number would spread to every body that this one touches.
template <class Value>
bool Accepts(const Rigidbody2D& body, const char* what, Value value) {
    // NaN fails this test as well, since no comparison with it holds.
    if (IsSimulable(value)) return true;
    Log::Error("{}: refused a body's {} that is out of range", body.object.Path(), what);
    return false;
}

}  // namespace

// The driver's body starts out static, so the type can be set only once the driver exists.
Rigidbody2D::Rigidbody2D(BodyType type) : driver(std::make_unique<BodyDriver>(*this)) {
    SetType(type);
}

// Defined here because destroying the driver needs the whole of BodyDriver, which the header only
// declares.
Rigidbody2D::~Rigidbody2D() = default;

BodyType Rigidbody2D::Type() const {
    if (driver->IsDynamic()) return BodyType::Dynamic;
    return driver->body.GetType() == b2_kinematicBody ? BodyType::Kinematic : BodyType::Static;
}

void Rigidbody2D::SetType(BodyType type) {
    driver->SetType(type == BodyType::Dynamic     ? b2_dynamicBody
                    : type == BodyType::Kinematic ? b2_kinematicBody
                                                  : b2_staticBody);
}

float Rigidbody2D::Mass() const {
    return driver->Mass();
}

void Rigidbody2D::SetMass(float mass) {
    if (Accepts(*this, "mass", mass)) driver->SetMass(mass);
}

float Rigidbody2D::GravityScale() const {
    return driver->body.GetGravityScale();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (Accepts(*this, "gravity scale", scale)) driver->body.SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDamping(float damping) {
    if (Accepts(*this, "damping", damping)) driver->body.SetLinearDamping(std::max(0.f, damping));
}

float Rigidbody2D::AngularDamping() const {
    return driver->body.GetAngularDamping();
}

void Rigidbody2D::SetAngularDamping(float damping) {
    if (Accepts(*this, "damping", damping)) driver->body.SetAngularDamping(std::max(0.f, damping));
}

BodyConstraints Rigidbody2D::Constraints() const {
    return driver->Constraints();
}

void Rigidbody2D::SetConstraints(BodyConstraints constraints) {
    driver->SetConstraints(constraints);
}

void Rigidbody2D::SetContinuous(bool continuous) {
    driver->body.SetBullet(continuous);
}

Vec2 Rigidbody2D::Velocity() const {
    return ToVec2(driver->body.GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (Accepts(*this, "velocity", velocity)) driver->body.SetLinearVelocity(ToBox2D(velocity));
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D's fixed rotation stops torques from turning a body, but a spin set directly would
    // still turn it.
    if (driver->IsDynamic() && Constraints().freezeRotation) return;
    if (Accepts(*this, "spin", degreesPerSecond)) driver->body.SetAngularVelocity(degreesPerSecond * DegToRad);
}

void Rigidbody2D::Stop() {
    driver->body.SetLinearVelocity({0, 0});
    driver->body.SetAngularVelocity(0);
}

void Rigidbody2D::AddForce(Vec2 force) {
    // The `true` wakes a sleeping body, which would otherwise ignore the force.
    if (Accepts(*this, "force", force)) driver->body.ApplyForceToCenter(ToBox2D(force), true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    // Divides by the mass as last set, even if Box2D has yet to receive it: an impulse of 4 on a
    // mass of 2 adds 2 to the velocity. The sum passes the range check in SetVelocity.
    if (driver->IsDynamic()) SetVelocity(Velocity() + impulse / Mass());
}

float Rigidbody2D::Angle() const {
    // Takes in a turn made through the transform since the last sync.
    driver->ReadTransform();
    return driver->body.GetAngle() * RadToDeg;
}

void Rigidbody2D::OnEnable() {
    driver->Enable();
}

void Rigidbody2D::OnDisable() {
    driver->Disable();
}

void Rigidbody2D::OnParentChanged() {
    driver->simulation.MarkBodiesUnsorted();
}

}  // namespace Engine
