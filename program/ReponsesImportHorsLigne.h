// What the import commands answer, without a screen, where an import shows the operator a screen:
// the class and group changes it found (applied only when asked, else listed as pending), and the
// students the matcher paired (each pair printed; confirmed only when asked).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/base/ResourceString.h"
#include "imports/MAJClassePostImport.h"

namespace qv {

class TUtilitaireCorrespondanceEleve;

QV_RESOURCESTRING(SChangementsClasseEnAttente,
                  u"Changements de classe et de groupe proposés pour %d élèves, non appliqués "
                  u"(--changements-classe les applique)")
QV_RESOURCESTRING(SChangementsClasseAppliques, u"Changements de classe et de groupe appliqués (%d élèves)")
QV_RESOURCESTRING(SChangementClasseRefuse, u"Changement refusé : %s")
QV_RESOURCESTRING(SCorrespondancesElevesEnAttente,
                  u"Élèves à mettre en correspondance, non appliqués (--accepter-correspondances les applique) :")
QV_RESOURCESTRING(SCorrespondancesElevesAppliquees, u"Élèves mis en correspondance :")

// The class and group changes' screen answered by --changements-classe for the time of a run,
// the former one given back.
class TChangementsClasseSansAffichage {
 public:
  TChangementsClasseSansAffichage(bool AAppliquer, const std::function<void(const String&)>& ADire) {
    FAncien = DefinirAfficheurMAJClassePostImport([AAppliquer, ADire](const TContexteMAJClassePostImport&) -> Integer {
      constexpr Integer Ok = 1, Annuler = 2;
      if (!AAppliquer) {
        ADire(Texte(SChangementsClasseEnAttente, {NombreElevesMAJClassePostImport()}));
        return Annuler;
      }
      SelectionnerToutMAJClassePostImport(true);
      ADire(Texte(SChangementsClasseAppliques, {NombreElevesSelectionnesMAJClassePostImport()}));
      const TBilanMAJClassePostImport Bilan = AppliquerMAJClassePostImport();
      for (const String& E : Bilan.Echecs) ADire(Texte(SChangementClasseRefuse, {E}));
      return Ok;
    });
  }
  ~TChangementsClasseSansAffichage() { DefinirAfficheurMAJClassePostImport(std::move(FAncien)); }
  TChangementsClasseSansAffichage(const TChangementsClasseSansAffichage&) = delete;
  TChangementsClasseSansAffichage& operator=(const TChangementsClasseSansAffichage&) = delete;

 private:
  TAfficheurMAJClassePostImport FAncien;
};

// The national import's answer for the matcher's pairs: each printed under its heading; with
// AAccepter the pairs are applied as the matcher made them and each candidate stands for the
// student he settled as, otherwise none is applied and the paired students are left out.
std::vector<std::pair<Cardinal, Cardinal>> RepondreCorrespondancesElevesSconet(
    TUtilitaireCorrespondanceEleve& ACorrespondance, bool AAccepter, const std::function<void(const String&)>& ADire);

}  // namespace qv
