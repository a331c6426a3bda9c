#include "school/tables/teaching/Requetes_CahierDeTexte.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/I_RequetesIndisponibiliteCours.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"

namespace qv {

TRequetesCahierDeTexte::TRequetesCahierDeTexte(const TXiContenuDeCours* AContenus,
                                               const TXiDossierProgression* ADossiers,
                                               const TXiRelationDossierProgression* ARelationsDossiers,
                                               const TXiRelationDossierProgressionElement* AElementsDossiers,
                                               const TXiCahierDeTexte* AEntrees,
                                               const IRequetesIndisponibiliteCours* ASubstituts)
    : FContenus(AContenus), FDossiers(ADossiers), FRelationsDossiers(ARelationsDossiers),
      FElementsDossiers(AElementsDossiers), FEntrees(AEntrees), FSubstituts(ASubstituts) {}

String TRequetesCahierDeTexte::GetTitreContenu(Cardinal ANumeroContenu, Integer AMode) const {
  TypeContenuDeCours Contenu{};
  if (ANumeroContenu == 0 || !FContenus->LireArticle(ANumeroContenu, Contenu)) return {};
  String Titre = Contenu.Titre;
  if (AMode < 1) return Titre;
  const Cardinal Dossier = FElementsDossiers->NumeroDossierDeElement(ANumeroContenu, tGECDT_ContenuDeCours);
  TypeDossierProgression D{};
  if (Dossier != 0 && FDossiers->LireArticle(Dossier, D) && !D.Titre.empty()) Titre = D.Titre + u" : " + Titre;
  if (AMode < 2 || Dossier == 0) return Titre;
  TypeDossierProgression Pere{};
  const Cardinal NumeroPere = FRelationsDossiers->PereDe(Dossier);
  if (NumeroPere != 0 && FDossiers->LireArticle(NumeroPere, Pere) && !Pere.Titre.empty())
    Titre = Pere.Titre + u" - " + Titre;
  return Titre;
}

// Cancellations (causes 1 to 8) and substitutions (16).
inline constexpr Byte cCausesEntreesIndisponibles = 31;

TCardinalDynArray TRequetesCahierDeTexte::GetEntreesIndisponibles(TypeDomaine ASemaines) const {
  TCardinalDynArray LEntrees;
  if (!FEntrees || !FSubstituts) return LEntrees;
  for (const Cardinal N : FEntrees->ListeNumeros()) {
    TypeCahierDeTexte E{};
    if (!FEntrees->LireArticle(N, E) || (E.Domaine * ASemaines).EstVide()) continue;
    if (FSubstituts->EstCoursIndisponibleSurDomaine(E.NumeroCours, E.Domaine * DomaineAnneeComplete,
                                                    cCausesEntreesIndisponibles))
      LEntrees.push_back(N);
  }
  return LEntrees;
}

// The substitutions are the timetable's (made before): the first query object of the base that
// answers for a course's unavailability.
template <>
TRequetesCahierDeTexte* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCahierDeTexte>() {
  const IRequetesIndisponibiliteCours* Substituts = nullptr;
  for (Integer I = 0; I < NombreRequetes() && !Substituts; ++I)
    Substituts = dynamic_cast<const IRequetesIndisponibiliteCours*>(GetRequetes(I));
  return EnregistrerRequetes(std::make_unique<TRequetesCahierDeTexte>(
      Table<TXiContenuDeCours>(), Table<TXiDossierProgression>(), Table<TXiRelationDossierProgression>(),
      Table<TXiRelationDossierProgressionElement>(), Table<TXiCahierDeTexte>(), Substituts));
}

}  // namespace qv
