// The orientation catalogue's rules: the orientations' and natures' deletions with what names
// them, the level links' creation checked in order.
#include "school/services/assessment/ServicesOrientation.h"

#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceSpecialite.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

// ---- Orientations

void TServiceOrientation::Modifier(Cardinal ANumeroOrientation, const TypeOrientation& AOrientation) {
  ModifierSurModeleGardantIdent(FTable, ANumeroOrientation, AOrientation);
}

// The orientation table has no built-in article: AForcerSiParDefaut changes nothing. The level
// links, specialities and schools go by their services' array deletions, which raise at the first
// failure; each pupil's wish naming the orientation is rewritten without it.
void TServiceOrientation::Supprimer(Cardinal ANumeroOrientation, Boolean /*AForcerSiParDefaut*/) {
  const Cardinal O = ANumeroOrientation;
  SupprimerArticleAvecCascade(this, FTable, O, false, [&] {
    TBaseXi* Base = BaseXi();
    TListeProxiesServicesInvocables* Services = ListeProxies();
    if (const TCardinalDynArray Niveaux = TableDeBase<TXiRelationOrientationNiveau>(Base)->GetListeNumerosParOrientation(O);
        !Niveaux.empty())
      GetServiceRelationOrientationNiveau(Services)->SupprimerTableau(Niveaux, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray Specialites = TableDeBase<TXiSpecialite>(Base)->GetListeNumerosParOrientation(O);
        !Specialites.empty())
      GetServiceSpecialite(Services)->SupprimerTableau(Specialites, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray Etablissements =
            TableDeBase<TXiRelationOrientationEtablissement>(Base)->NumerosRelationsDOrientation(O);
        !Etablissements.empty())
      GetServiceRelationOrientationEtablissement(Services)->SupprimerTableau(Etablissements, OOT_AnnulerSiErreur);
    auto* Voeux = TableDeBase<TXiOrientationEleve>(Base);
    if (const TCardinalDynArray DuVoeu = Voeux->OrientationsDOrientation(O); !DuVoeu.empty()) {
      const TRef<IServiceOrientationEleve> ServiceVoeux = GetServiceOrientationEleve(Services);
      for (const Cardinal V : DuVoeu) {
        TypeOrientationEleve R;
        Voeux->LireArticleExistant(V, R);
        R.NumeroOrientation = 0;
        ServiceVoeux->Modifier(V, R);
      }
    }
  });
}

TRef<IResultat> TServiceOrientation::SupprimerTableau(const TCardinalDynArray& ATableauAbsences,
                                                      TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauAbsences, AOption, [&](Cardinal N) { Supprimer(N, false); });
}

// ---- Level links

// The orientation and the level must exist, the nature exist or be 0, checked in that order
// before anything is written.
void TServiceRelationOrientationNiveau::Creer(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau,
                                              Cardinal ANumeroNature, Cardinal& ANumeroCree) {
  VerifierReference<TXiOrientation>(BaseXi(), ANumeroOrientation, false);
  VerifierReference<TXiNiveau>(BaseXi(), ANumeroNiveau, false);
  VerifierReference<TXiNature>(BaseXi(), ANumeroNature);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationOrientationNiveau& R) {
    R.NumeroOrientation = ANumeroOrientation;
    R.NumeroNiveau = ANumeroNiveau;
    R.NumeroNature = ANumeroNature;
  });
}

void TServiceRelationOrientationNiveau::Modifier(Cardinal ANumeroRelationOrientationNiveau,
                                                 const TypeRelationOrientationNiveau& ARelation) {
  ModifierSurModeleGardantIdent(FTable, ANumeroRelationOrientationNiveau, ARelation);
}

// ---- Natures

// A built-in nature may be rewritten whole, its origin too.
void TServiceNature::Modifier(Cardinal ANumeroNature, const TypeNature& ANature) {
  ModifierSurModeleGardantIdent(FTable, ANumeroNature, ANature);
}

// The built-in natures are refused by the deletable check, before anything changes; the level
// links naming the nature lose it through their service.
void TServiceNature::Supprimer(Cardinal ANumeroNature) {
  const Cardinal N = ANumeroNature;
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    if (const TCardinalDynArray Liens = TableDeBase<TXiRelationOrientationNiveau>(BaseXi())->GetListeNumerosParNature(N);
        !Liens.empty()) {
      const TRef<IServiceRelationOrientationNiveau> Service = GetServiceRelationOrientationNiveau(ListeProxies());
      for (const Cardinal L : Liens) Service->ModifierNature(L, 0);
    }
  });
}

QV_SERVICE_LOCAL(TServiceOrientation)
QV_SERVICE_LOCAL(TServiceRelationOrientationNiveau)
QV_SERVICE_LOCAL(TServiceRelationOrientationEtablissement)
QV_SERVICE_LOCAL(TServiceNature)

}  // namespace qv
