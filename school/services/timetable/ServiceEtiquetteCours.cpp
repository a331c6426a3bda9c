// The course tags' service: the changes of a tag that a course carries notify; the deletion of a
// protected built-in tag is refused, that of another takes its tag links in the same
// transaction, all or none.
#include "school/services/timetable/ServiceEtiquetteCours.h"

#include "core/base/ResourceString.h"
#include "school/services/core/I_NotificationChgt.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.interface.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "services/ExceptionsServices.h"

namespace qv {

QV_RESOURCESTRING(SGenreRessourceEtiquetteInvalide, u"Genre de ressource invalide : %d")

namespace {

// Notifies when a course carries the tag.
void NotifierSiEtiquetteUtilisee(TBaseXi* ABase, Cardinal ANumeroEtiquette) {
  if (!TableDeBase<TXiRelationCoursEtiquette>(ABase)->RelationsDEtiquette(ANumeroEtiquette).empty())
    NotifierChangementSiPublie(0);
}

}  // namespace

void TServiceEtiquetteCours::CreerSurModele(TypeEtiquetteCours& AEtiquetteCours, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AEtiquetteCours);
}

// The stored tag must be modifiable; it takes the caller's record but keeps its ident, and a
// built-in tag keeps its origin, so that it stays the one its origin finds. A user's tag takes
// the record's origin: that is how a tag of an older base becomes the built-in one of its reason
// (the index of the origins refuses a second one).
void TServiceEtiquetteCours::ModifierSurModele(Cardinal ANumeroEtiquetteCours, TypeEtiquetteCours& AEtiquetteCours) {
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroEtiquetteCours);
  TypeEtiquetteCours Stocke;
  FTable->LireArticleExistant(ANumeroEtiquetteCours, Stocke);
  AEtiquetteCours.Ident = Stocke.Ident;
  if (Stocke.OrigineCreation != OCEC_Utilisateur) AEtiquetteCours.OrigineCreation = Stocke.OrigineCreation;
  FTable->Modifier(ANumeroEtiquetteCours, AEtiquetteCours);
  NotifierSiEtiquetteUtilisee(BaseXi(), ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierRaison(Cardinal ANumeroEtiquetteCours, const String& ARaison) {
  ModifierArticleVerifie(FTable, ANumeroEtiquetteCours, [&](TypeEtiquetteCours& E) { E.Raison = ARaison; });
  NotifierSiEtiquetteUtilisee(BaseXi(), ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierLibelle(Cardinal ANumeroEtiquetteCours, TypeGenreRessource AGenreRessource,
                                             const String& ALibelle) {
  // A kind from the wire outside the five of a course's resources has no text.
  if (static_cast<Integer>(AGenreRessource) > static_cast<Integer>(Salle))
    throw EArgumentInvalide(Texte(SGenreRessourceEtiquetteInvalide, {static_cast<Integer>(AGenreRessource)}));
  ModifierArticleVerifie(FTable, ANumeroEtiquetteCours,
                         [&](TypeEtiquetteCours& E) { E.Libelles[AGenreRessource] = ALibelle; });
  NotifierSiEtiquetteUtilisee(BaseXi(), ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierCode(Cardinal ANumeroEtiquetteCours, const String& ACode) {
  ModifierArticleVerifie(FTable, ANumeroEtiquetteCours, [&](TypeEtiquetteCours& E) { E.Code = ACode; });
  NotifierSiEtiquetteUtilisee(BaseXi(), ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::Supprimer(Cardinal ANumeroEtiquetteCours) {
  TXi_::VerifierArticle(FTable, ANumeroEtiquetteCours, false);
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroEtiquetteCours);
  DansTransaction(this, [&] {
    const TCardinalDynArray Relations =
        TableDeBase<TXiRelationCoursEtiquette>(BaseXi())->RelationsDEtiquette(ANumeroEtiquetteCours);
    if (!Relations.empty())
      GetServiceRelationCoursEtiquette(ListeProxies())->SupprimerTableau(Relations, OOT_AnnulerSiErreur);
    FTable->Supprimer(ANumeroEtiquetteCours);
  });
}

QV_SERVICE_LOCAL(TServiceEtiquetteCours)

}  // namespace qv
