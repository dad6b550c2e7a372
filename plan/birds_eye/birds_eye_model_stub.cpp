// Doors, windows and bay windows of the bird's-eye model come later; until then they add
// nothing to the model.
#include "plan/birds_eye/birds_eye_model.h"

namespace plan {
namespace birds_eye {

void BuildFitting(BirdsEyeModelWork&) {}
void BayWindowStage(BirdsEyeModelWork&) {}
void BayElement(BirdsEyeModelWork&) {}

}  // namespace birds_eye
}  // namespace plan
