#pragma once

#include <span>

#include "engine/render/mesh/mesh.h"

/// Meshes centred on the origin, with normals and UVs. Round ones stand along y.
namespace Engine::Primitives {

/// These three are one unit across and shared by all who ask: copy one to change it. The quad faces the camera (-z).
MeshPtr Sphere();
MeshPtr Cube();
MeshPtr Quad();
/// The shared sphere, or one with fewer faces that looks as round at that size on the screen.
MeshPtr SphereFor(float pixelsAcross);

MeshPtr Box(Vec3 size);
MeshPtr RoundedBox(Vec3 size, float radius);
MeshPtr Cylinder(float radius = 0.5f, float height = 1);
/// `height` includes the caps.
MeshPtr Capsule(float radius = 0.5f, float height = 2);
/// Points up.
MeshPtr Cone(float radius = 0.5f, float height = 1);
/// Its hole faces the camera; `radius` is that of the middle of the tube.
MeshPtr Torus(float radius, float tubeRadius);
/// Turns a profile of (radius, y) points, from the bottom up, about y. A point given twice makes a sharp edge.
MeshPtr Lathe(std::span<const Vec2> profile, int segments = 32);

}  // namespace Engine::Primitives
