#include "school/services/assessment/AppelsGardesEvaluation.h"

#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "services/ServiceDeListe.h"

namespace qv {

bool CreerAppreciation(Cardinal ANumeroEleve, Cardinal ANumeroClasse, Cardinal ANumeroService, Cardinal ARangAppreciation,
                       Cardinal ANumeroPeriodeNotation, const String& AIntitule) {
  return AppelGardeCreation<TXiAppreciation>(&GetServiceAppreciation, [&](IServiceAppreciation& S, Cardinal& N) {
    S.Creer(ANumeroEleve, ANumeroClasse, ANumeroService, ARangAppreciation, ANumeroPeriodeNotation, AIntitule, N);
  });
}

bool ModifierAppreciationIntitule(Cardinal ANumeroAppreciation, const String& AIntitule) {
  return AppelGarde(&GetServiceAppreciation,
                    [&](IServiceAppreciation& S) { S.ModifierIntitule(ANumeroAppreciation, AIntitule); });
}

bool SupprimerAppreciation(Cardinal ANumeroAppreciation) {
  return AppelGarde(&GetServiceAppreciation, [&](IServiceAppreciation& S) { S.Supprimer(ANumeroAppreciation); });
}

bool SupprimerAppreciationTableau(const TCardinalDynArray& ATableauAppreciations) {
  return AppelGardeTableau(&GetServiceAppreciation, ATableauAppreciations,
                           [](IServiceAppreciation& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             return S.SupprimerTableau(A, O);
                           });
}

// ---- The competence evaluations

namespace {

// The evaluations' service of the list ("Service non recensé" when it has none).
TRef<IServiceEvaluation> ServiceEvaluation(const TListeProxiesServicesInvocables* AListe) {
  return ServiceRecense<IServiceEvaluation>(AListe);
}

}  // namespace

bool ModifierEvaluationLibelle(Cardinal ANumeroEvaluation, const String& ALibelle) {
  return AppelGarde(&ServiceEvaluation, [&](IServiceEvaluation& S) { S.ModifierLibelle(ANumeroEvaluation, ALibelle); });
}

bool ModifierEvaluationDescriptif(Cardinal ANumeroEvaluation, const String& ADescriptif) {
  return AppelGarde(&ServiceEvaluation,
                    [&](IServiceEvaluation& S) { S.ModifierDescriptif(ANumeroEvaluation, ADescriptif); });
}

bool ModifierEvaluationDateValidation(Cardinal ANumeroEvaluation, TDateTime ADateValidation) {
  return AppelGarde(&ServiceEvaluation,
                    [&](IServiceEvaluation& S) { S.ModifierDateValidation(ANumeroEvaluation, ADateValidation); });
}

bool ModifierEvaluationAcquiseParDefaut(Cardinal ANumeroEvaluation, Boolean AAcquiseParDefaut) {
  return AppelGarde(&ServiceEvaluation,
                    [&](IServiceEvaluation& S) { S.ModifierAcquiseParDefaut(ANumeroEvaluation, AAcquiseParDefaut); });
}

bool ModifierEvaluationServiceLVE(Cardinal ANumeroEvaluation, Cardinal ANumeroServiceLVE) {
  return AppelGarde(&ServiceEvaluation,
                    [&](IServiceEvaluation& S) { S.ModifierServiceLVE(ANumeroEvaluation, ANumeroServiceLVE); });
}

bool SupprimerEvaluation(Cardinal ANumeroEvaluation) {
  return AppelGarde(&ServiceEvaluation, [&](IServiceEvaluation& S) { S.Supprimer(ANumeroEvaluation); });
}

bool SupprimerEvaluationTableau(const TCardinalDynArray& ATableauEvaluations) {
  return AppelGardeTableau(&ServiceEvaluation, ATableauEvaluations,
                           [](IServiceEvaluation& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             return S.SupprimerTableau(A, O);
                           });
}

// ---- The year appraisals

bool CreerAppreciationAnnuelle(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                               Cardinal ANumeroService, const String& ALibelle) {
  return AppelGardeCreation<TXiAppreciationAnnuelle>(
      &GetServiceAppreciationAnnuelle, [&](IServiceAppreciationAnnuelle& S, Cardinal& N) {
        S.Creer(ANumeroEleve, ANumeroMetaMatiere, ANumeroNiveau, ANumeroService, ALibelle, N);
      });
}

bool ModifierAppreciationAnnuelle(Cardinal ANumeroAppreciationAnnuelle, const TypeAppreciationAnnuelle& AAppreciation) {
  return AppelGarde(&GetServiceAppreciationAnnuelle, [&](IServiceAppreciationAnnuelle& S) {
    S.Modifier(ANumeroAppreciationAnnuelle, AAppreciation);
  });
}

bool ModifierLibelleAppreciationAnnuelle(Cardinal ANumeroAppreciationAnnuelle, const String& ALibelle) {
  return AppelGarde(&GetServiceAppreciationAnnuelle, [&](IServiceAppreciationAnnuelle& S) {
    S.ModifierLibelle(ANumeroAppreciationAnnuelle, ALibelle);
  });
}

bool SupprimerAppreciationAnnuelle(Cardinal ANumeroAppreciationAnnuelle) {
  return AppelGarde(&GetServiceAppreciationAnnuelle,
                    [&](IServiceAppreciationAnnuelle& S) { S.Supprimer(ANumeroAppreciationAnnuelle); });
}

namespace {

// The current base's year appraisals' cursor; none without a base.
TGestionCourant<TypeAppreciationAnnuelle>* CurseurAppreciationsAnnuelles() {
  TBaseXiDor* B = BaseXiDorAppelsGardes();
  auto* Table = B ? B->Table<TXiAppreciationAnnuelle>() : nullptr;
  return Table && Table->GetGestionCourant() ? &Table->Courant() : nullptr;
}

// The cursor's current article saved, restored when this goes.
struct TCourantSauve {
  explicit TCourantSauve(TGestionCourant<TypeAppreciationAnnuelle>& ACourant) : FCourant(ACourant) { FCourant.Sauver(); }
  ~TCourantSauve() { FCourant.Restaurer(); }
  TGestionCourant<TypeAppreciationAnnuelle>& FCourant;
};

}  // namespace

bool EstAppreciationAnnuelleAConserver(Cardinal ANumeroAppreciationAnnuelle) {
  if (auto* Courant = CurseurAppreciationsAnnuelles()) {
    const TCourantSauve Sauve(*Courant);
    Courant->Acceder(ANumeroAppreciationAnnuelle);
  }
  return false;
}

bool ParcourirAppreciationsAnnuelles(const std::function<bool(Cardinal ANumeroAppreciationAnnuelle)>& ARappel) {
  auto* Courant = CurseurAppreciationsAnnuelles();
  if (!Courant) return false;
  const TCourantSauve Sauve(*Courant);
  TIndexXi* Index = BaseXiDorAppelsGardes()->Table<TXiAppreciationAnnuelle>()->FIndexCle;
  bool Reponse = false;
  bool Present = Courant->AccederAuPremier(Index);
  while (Present) {
    const Cardinal N = Courant->NumeroArticleCourant();
    const Cardinal Suivant = Courant->Avancer(Index) ? Courant->NumeroArticleCourant() : 0;
    Courant->Acceder(N);
    Reponse = ARappel(N);
    if (Reponse) break;
    Present = Suivant != 0 && Courant->Acceder(Suivant);
  }
  return Reponse;
}

Cardinal NombreAppreciationsAnnuellesDuNiveau(Cardinal ANumeroNiveau) {
  const TXiAppreciationAnnuelle* Table =
      BaseXiDorAppelsGardes() ? BaseXiDorAppelsGardes()->Table<TXiAppreciationAnnuelle>() : nullptr;
  Cardinal Nombre = 0;
  ParcourirAppreciationsAnnuelles([&](Cardinal N) {
    if (Table->Lire(N).NumeroNiveau == ANumeroNiveau) ++Nombre;
    return false;
  });
  return Nombre;
}

void ReporterMetaMatiereSurAppreciationsAnnuelles(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere) {
  TBaseXiDor* B = BaseXiDorAppelsGardes();
  TXiMatiere* Matieres = B ? B->ChercherTable<TXiMatiere>() : nullptr;
  const TXiService* Services = B ? B->ChercherTable<TXiService>() : nullptr;
  const TXiAppreciationAnnuelle* Annuelles = B ? B->ChercherTable<TXiAppreciationAnnuelle>() : nullptr;
  if (!Matieres || !Services || !Annuelles || ANumeroMatiere == 0 || !Matieres->ArticleExiste(ANumeroMatiere)) return;
  Matieres->Courant().Sauver();
  struct TRestaurer {
    TXiMatiere& Table;
    ~TRestaurer() { Table.Courant().Restaurer(); }
  } Restaurer{*Matieres};
  Matieres->Courant().Acceder(ANumeroMatiere);
  for (Cardinal Service : Services->ListeNumeros()) {
    TypeService S;
    if (!Services->LireArticle(Service, S) || S.NumeroMatiere != ANumeroMatiere) continue;
    for (Cardinal A : Annuelles->GetListeAppreciationsAnnuellesDeService(Service)) {
      TypeAppreciationAnnuelle R;
      if (!Annuelles->LireArticle(A, R)) continue;
      R.NumeroMetaMatiere = ANumeroMetaMatiere;
      ModifierAppreciationAnnuelle(A, R);
    }
  }
}

}  // namespace qv
