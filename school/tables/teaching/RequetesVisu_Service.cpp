#include "school/tables/teaching/RequetesVisu_Service.h"

#include "core/base/Format.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

String TRequetesVisuService::LibelleMatiere(const TypeService& AService) const {
  if (AService.GenreService == GS_SousMatiere) {
    TypeSousMatiere S;
    return FSousMatieres && AService.NumeroMatiere != 0 && FSousMatieres->LireSiExiste(AService.NumeroMatiere, S)
               ? S.Libelle
               : String();
  }
  return FMatieres && AService.NumeroMatiere != 0 ? FMatieres->GetLibelle(AService.NumeroMatiere) : String();
}

String TRequetesVisuService::StrService(const TypeService& AService) const {
  String Texte = Format(AService.GenreService == GS_SousMatiere ? u"%s (Sous-Matière)" : u"%s (Matière)",
                        {LibelleMatiere(AService)});
  TypeClasse C;
  if (AService.NumeroClasse != 0 && FClasses && FClasses->LireSiExiste(AService.NumeroClasse, C))
    Texte += u" > " + C.Nom;
  TypeGroupe G;
  if (AService.NumeroGroupe != 0 && FGroupes && FGroupes->LireSiExiste(AService.NumeroGroupe, G))
    Texte += u" > " + G.NomVELTRAC;
  return Texte;
}

String TRequetesVisuService::StrServiceNumero(Cardinal ANumero) const {
  TypeService S;
  if (!FServices || ANumero == 0 || !FServices->LireSiExiste(ANumero, S)) return {};
  return StrService(S);
}

String TRequetesVisuService::GetLibelleMatiereDeService(Cardinal ANumero) const {
  TypeService S;
  if (!FServices || ANumero == 0 || !FServices->LireSiExiste(ANumero, S)) return {};
  return LibelleMatiere(S);
}

// The school base's display texts of the teaching services.
template <>
TRequetesVisuService* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuService>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuService>(
      Table<TXiService>(), Table<TXiMatiere>(), Table<TXiSousMatiere>(), Table<TXiClasse>(), Table<TXiGroupe>()));
}

}  // namespace qv
