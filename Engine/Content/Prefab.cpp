/*
 * Keeps an object tree as a template, read from or written to the "root" member, and copies it on
 * demand through the scene manager that owns it. The template is held by handle, so each use first
 * checks that it still exists.
 */
#include "Engine/Content/Prefab.h"

#include <nlohmann/json.hpp>

#include "Engine/Content/ContentError.h"
#include "Engine/Content/Detail/ContentContext.h"
#include "Engine/Content/Detail/ContentReader.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

Prefab::~Prefab() {
  if (GameObject* root = _root.Get()) root->Destroy();
}

GameObject& Prefab::Instantiate(Transform* parent) const {
  GameObject* root = _root.Get();
  if (root == nullptr) throw ContentError("cannot instantiate a prefab that holds no object");
  // Goes through the manager of the template itself, so the prefab needs no pointer to one.
  return root->Manager().Instantiate(*root, parent);
}

void Prefab::Serialize(JsonArchive& archive) {
  Detail::ContentContext* context = Detail::ContentContext::Of(archive);
  if (archive.IsReading()) {
    if (context == nullptr) archive.Fail("expected a prefab to be read through the asset catalogue");
    if (!archive.Has("root")) archive.Fail("expected a \"root\" object");
    // The old template is destroyed before the new one is read, so a failed read leaves the prefab
    // without a usable tree.
    if (GameObject* old = _root.Get()) old->Destroy();
    archive.Descend(".root", &archive.Current()["root"], nullptr,
                    [&] { _root = Detail::ContentReader::ReadObject(archive, *context, nullptr).Handle(); });
    return;
  }
  GameObject* root = _root.Get();
  if (root == nullptr) return;
  SceneLoader* loader = SceneLoader::Current();
  // Serves only when the archive brings no context of its own, and works without a loader too,
  // with a null catalogue.
  Detail::ContentContext local(root->Manager(), loader ? &loader->Assets() : nullptr, archive.File());
  Detail::ContentContext& writing = context ? *context : local;
  // Must come before writing: references within the tree become paths from this root, the others
  // external entries.
  writing.SetWriteRoot(root);
  if (context == nullptr) archive.SetUserContext(&local);
  Json& slot = archive.CurrentOut()["root"];
  archive.Descend(".root", nullptr, &slot, [&] { Detail::ContentReader::WriteObject(archive, writing, *root); });
  if (context == nullptr) archive.SetUserContext(nullptr);
}

}  // namespace Engine
