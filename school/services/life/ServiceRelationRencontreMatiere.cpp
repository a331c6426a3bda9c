// The meetings' subjects by hand: a link copied onto another meeting, a subject or a user's
// subject set only when it changes (nothing written otherwise), and the clean-up before a
// subject's deletion, straight on the table in one level.
#include "school/services/life/ServiceRelationRencontreMatiere.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

void TServiceRelationRencontreMatiere::Dupliquer(Cardinal ANumeroRelationRencontreMatiere, Cardinal ANumeroRencontreDest) {
  VerifierReference<TXiRencontre>(BaseXi(), ANumeroRencontreDest, false);
  TXi_::VerifierArticle(FTable, ANumeroRelationRencontreMatiere, false);
  CreerArticleSurModele(FTable, [&] {
    TypeRelationRencontreMatiere R = FTable->Lire(ANumeroRelationRencontreMatiere);
    R.NumeroRencontre = ANumeroRencontreDest;
    return R;
  }());
}

namespace {

// The link must exist and be changeable, the subject exist (0 accepted); the field is written only
// when it changes.
void ChangerMatiereSiDifferente(TBaseXi* ABase, TXiRelationRencontreMatiere* ATable, Cardinal ANumero,
                                Cardinal TypeRelationRencontreMatiere::*AChamp, Cardinal ANumeroMatiere) {
  TServicesBase::VerifierArticleModifiable(ATable, ANumero);
  VerifierReference<TXiMatiere>(ABase, ANumeroMatiere);
  TypeRelationRencontreMatiere R = ATable->Lire(ANumero);
  if (R.*AChamp == ANumeroMatiere) return;
  R.*AChamp = ANumeroMatiere;
  ATable->Modifier(ANumero, R);
}

}  // namespace

void TServiceRelationRencontreMatiere::ModifierMatiere(Cardinal ANumeroRelationRencontreMatiere, Cardinal ANumeroMatiere) {
  ChangerMatiereSiDifferente(BaseXi(), FTable, ANumeroRelationRencontreMatiere, &TypeRelationRencontreMatiere::NumeroMatiere,
                             ANumeroMatiere);
}

void TServiceRelationRencontreMatiere::ModifierMatiereUtilisateur(Cardinal ANumeroRelationRencontreMatiere,
                                                                  Cardinal ANumeroMatiereUtilisateur) {
  ChangerMatiereSiDifferente(BaseXi(), FTable, ANumeroRelationRencontreMatiere,
                             &TypeRelationRencontreMatiere::NumeroMatiereUtilisateur,
                             ANumeroMatiereUtilisateur);
}

// A link of that subject keeps a user's subject it shows (its own subject cleared) and goes
// otherwise; then a link showing that subject in place of its own shows none (the blank subject)
// and goes when it has no subject of its own.
void TServiceRelationRencontreMatiere::NettoyerSurSuppressionMatiere(Cardinal ANumeroMatiere) {
  const Cardinal Vide = TableDeBase<TXiMatiere>(BaseXi())->NumeroMatiereVide();
  // AGarder tells whether the link stays, AChanger what it then becomes.
  const auto Traiter = [&](const TCardinalDynArray& ANumeros, auto AGarder, auto AChanger) {
    for (const Cardinal N : ANumeros) {
      TypeRelationRencontreMatiere L;
      if (!FTable->LireArticle(N, L)) continue;
      if (!AGarder(L)) {
        FTable->Supprimer(N);
        continue;
      }
      AChanger(L);
      FTable->Modifier(N, L);
    }
  };
  DansTransaction(this, [&] {
    Traiter(
        FTable->GetListeRelationsDeMatiere(ANumeroMatiere),
        [&](const TypeRelationRencontreMatiere& L) { return L.NumeroMatiereUtilisateur != 0 && L.NumeroMatiereUtilisateur != Vide; },
        [](TypeRelationRencontreMatiere& L) { L.NumeroMatiere = 0; });
    Traiter(
        FTable->GetListeRelationsDeMatiereUtilisateur(ANumeroMatiere),
        [](const TypeRelationRencontreMatiere& L) { return L.NumeroMatiere != 0; },
        [&](TypeRelationRencontreMatiere& L) { L.NumeroMatiereUtilisateur = Vide; });
  });
}

QV_SERVICE_LOCAL(TServiceRelationRencontreMatiere)

}  // namespace qv
