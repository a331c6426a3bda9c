// The maker's tools of the administration window's menus "Menu QUORVALE": the options window,
// the base verifier's switch, the verification and correction by hand and the bases' images
// for comparison. They exist in developer builds only: a released build leaves the items
// without action.
#pragma once

namespace qv {

class TModuleMenusServeur;

void BrancherOutilsDeveloppeur(TModuleMenusServeur& AModule);

}  // namespace qv
