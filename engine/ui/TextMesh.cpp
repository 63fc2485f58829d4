/*
 * Lists world text with its engine's UiSystem while attached, so the pointers there stay valid.
 */
#include "engine/ui/TextMesh.h"

#include "engine/ui/UiSystem.h"

namespace vm {

void TextMesh::onAttach() {
  if (UiSystem* ui = UiSystem::of(gameObject())) ui->addTextMesh(*this);
}

void TextMesh::onDetach() {
  if (UiSystem* ui = UiSystem::of(gameObject())) ui->removeTextMesh(*this);
}

}  // namespace vm
