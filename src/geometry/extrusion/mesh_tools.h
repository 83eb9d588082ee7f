#pragma once

#include <span>

#include "engine/physics/physics_3d.h"
#include "engine/render/mesh/mesh_renderer.h"

namespace Gonflo::MeshTools {

using Outline = std::vector<Engine::Vec3>;

/// The unit normal of the plane that a ring lies in, on the camera's side (-z) whichever way the ring winds.
/// Zero for a ring that spans no plane.
Engine::Vec3 PlaneNormalOf(std::span<const Engine::Vec3> ring);
/// The outline less its holes as flat triangles that face along `planeNormal`; null when it encloses nothing.
Engine::MeshPtr Fill(const Outline& outside, std::span<const Outline> holes, Engine::Vec3 planeNormal);
/// UVs that run from 0 to 1 along the longer of the mesh's extents in x and y.
void FitUvsToBounds(Engine::Mesh& mesh);
/// Adds a copy of the mesh, scaled by `mirror`, whose triangles wind the other way.
void AddBackFaces(Engine::Mesh& mesh, Engine::Vec3 mirror = Engine::Vec3(1));
/// Sweeps a flat mesh through the sections, away from the side it faces, into a closed solid without normals.
Engine::MeshPtr Extrude(const Engine::Mesh& flat, std::span<const Engine::Mat4> sections);
/// Recomputes the normals, blending those of faces that meet at less than `angle` degrees.
void SolveNormals(Engine::Mesh& mesh, float angle);
/// Has the object's renderer, which is added if need be, draw the mesh.
Engine::MeshRenderer& Show(Engine::Object& object, Engine::MeshPtr mesh, Engine::MaterialPtr material);
/// Gives a 3D collider the shape of the mesh, or none for null, and returns it.
Engine::MeshCollider3D& Fit(Engine::MeshCollider3D& collider, const Engine::Mesh* mesh, bool convex, bool trigger);

}  // namespace Gonflo::MeshTools
