#include "program/ReponsesImportHorsLigne.h"

#include <set>

#include "core/serial/AssociationCardinalCardinal.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "imports/product/VltImportExportEleve.h"

namespace qv {

std::vector<std::pair<Cardinal, Cardinal>> RepondreCorrespondancesElevesSconet(
    TUtilitaireCorrespondanceEleve& ACorrespondance, bool AAccepter, const std::function<void(const String&)>& ADire) {
  ADire(Texte(AAccepter ? SCorrespondancesElevesAppliquees : SCorrespondancesElevesEnAttente));
  const TypeListeString Lignes = DescriptionCorrespondancesEleve(ACorrespondance);
  for (auto I = Lignes.GetIterateur(); I.Valide();) ADire(u"- " + I.Suivant());
  std::vector<std::pair<Cardinal, Cardinal>> Paires;
  // Confirmed: the matcher applies every pair as it made it (the candidate takes the imported
  // identity, a rejected pair becomes a student of its own) and each candidate stands for the
  // student he settled as; otherwise no candidate stands for anyone.
  TAssociationCardinalCardinal Association(0, false);
  if (AAccepter) AccepterToutesCorrespondancesEleve(ACorrespondance, Association);
  std::set<Cardinal> Candidats;
  for (Integer L = 1; L <= ACorrespondance.NombreCorrespondanceEleve(); ++L) {
    const Cardinal Candidat = ACorrespondance.NumeroEleveVLTDeLigne(Cardinal(L));
    if (!Candidat || !Candidats.insert(Candidat).second) continue;
    Paires.emplace_back(Candidat, AAccepter ? Association.GetValeur(Candidat) : 0);
  }
  return Paires;
}

}  // namespace qv
