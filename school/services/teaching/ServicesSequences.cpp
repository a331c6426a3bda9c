/*
 * Creates and deletes records of two tables of the grid, and replaces those of the first. Each
 * service writes through its own FTable and hands the new record's number back in ANumeroCree. A
 * creation either copies a complete model or starts from the table's initialised content and sets
 * just the fields it was given. The array deletion runs the single deletion for its elements, so
 * both follow the same checks.
 */
#include "school/services/teaching/ServicesSequences.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Sequence.h"
#include "school/tables/teaching/TableDor_SequenceGrille.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceSequence, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceSequenceGrille, TServiceDorvan)


TServiceSequence::TServiceSequence(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceSequence)) {}

void TServiceSequence::CreerSurModele(const TypeSequence& ASequence, Cardinal& ANumeroCree) {
  // The table works on a local copy, so the caller's const model is left as it was.
  TypeSequence S = ASequence;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSequence::Creer(const String& ACode, Cardinal APlaceDebut, Cardinal ADuree, Cardinal& ANumeroCree) {
  TypeSequence S;
  // Initialisation comes before the assignments; run after them, it could overwrite the code,
  // place and length just set.
  FTable->InitialiserContenu(S);
  S.CodeSequence = ACode;
  S.PlaceDebut = APlaceDebut;
  S.DureeSequence = ADuree;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSequence::Modifier(Cardinal ANumeroSequence, const TypeSequence& ASequence) {
  ModifierSurModeleGardantIdent(FTable, ANumeroSequence, ASequence);
}

void TServiceSequence::Supprimer(Cardinal ANumeroSequence) { SupprimerArticleVerifie(FTable, ANumeroSequence); }

TServiceSequenceGrille::TServiceSequenceGrille(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                               TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceSequenceGrille)) {}

void TServiceSequenceGrille::CreerSurModele(const TypeSequenceGrille& ASequenceGrille, Cardinal& ANumeroCree) {
  TypeSequenceGrille S = ASequenceGrille;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSequenceGrille::Creer(const String& ANom, Boolean AAffEcran, Boolean AAffImpression,
                                   Cardinal& ANumeroCree) {
  TypeSequenceGrille S;
  FTable->InitialiserContenu(S);
  S.Nom = ANom;
  // The display array is indexed by output: AAffEcran = true with AAffImpression = false gives a
  // set marked for the screen and not for print.
  S.AffichageSequence[PourEcran] = AAffEcran;
  S.AffichageSequence[PourImpression] = AAffImpression;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSequenceGrille::Supprimer(Cardinal ANumeroSequenceGrille) {
  SupprimerArticleVerifie(FTable, ANumeroSequenceGrille);
}

TRef<IResultat> TServiceSequenceGrille::SupprimerTableau(const TCardinalDynArray& ATableauSequenceGrille,
                                                         TypeOptionOperationTableau AOption) {
  // The lambda captures this by reference to the running call, so it must not be kept once the
  // call has returned.
  return SupprimerTableauArticles(this, FTable, ATableauSequenceGrille, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceSequence)
QV_SERVICE_LOCAL(TServiceSequenceGrille)

}  // namespace qv
