/*
 * Offers the homework operations on a base that records calls: each operation written here, except
 * the table deletion, first hands its name and numeric arguments to Enregistrer, then does the
 * work on the homework table. The operations call one another, so one request can leave several
 * records, outermost first. Creation runs from Creer to the book or folder link, and copies add
 * the title or label and the shared documents afterwards. Writes that go together share a
 * transaction.
 */
#include "school/services/timetable/ServiceTravailAFaireProvisoire.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/timetable/ServicesContenuDeCours.h"
#include "school/services/timetable/I_ServiceRelationCahierDeTexteElement.h"
#include "school/services/timetable/I_ServiceRelationDocumentJointTAF.h"
#include "school/services/timetable/I_ServicesDossiersProgression.h"
#include "school/tables/core/TableDor_CahierDeTexte.h"
#include "school/tables/core/TableDor_DossierProgression.h"
#include "school/tables/core/TableDor_RelationDocumentJointTAF.h"
#include "school/tables/core/TableDor_TravailAFaire.h"
#include "services/ServiceDeListe.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceTravailAFaireProvisoire, TServiceEnregistreur)

QV_DEFINIR_GETTER_SERVICE(IServiceTravailAFaire, GetServiceTravailAFaire)

TServiceTravailAFaireProvisoire::TServiceTravailAFaireProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase), FTable(TableDeBase<TXiTravailAFaire>(ABase)) {
  // The interface is declared here under the server-only mask; the table pointer, taken from the
  // base just before, serves the methods below.
  Recenser<IServiceTravailAFaire>(cMasqueServiceServeurSeul);
}

void TServiceTravailAFaireProvisoire::Creer(const String& ALibelle, TDateTime ADate, TypeGenreTravailAFaire AGenreTAF,
                                            Cardinal& ANumeroCree) {
  // The argument list holds doubles, which is why the enum is converted; the label, being text, is
  // not part of the record.
  Enregistrer(u"Creer", {ADate, double(AGenreTAF)});
  ANumeroCree = CreerArticleVide(FTable, [&](TypeTravailAFaire& T) {
    T.Libelle = ALibelle;
    T.Date = ADate;
    T.GenreTAF = AGenreTAF;
  });
}

void TServiceTravailAFaireProvisoire::CreerDeCahierDeTexte(Cardinal ANumeroCahierDeTexte,
                                                           TypeGenreTravailAFaire AGenreTAF, const String& ALibelle,
                                                           TDateTime ADate, Cardinal& ANumeroCree) {
  // Recorded before the book is checked, so a call refused by the check has already been handed to
  // Enregistrer. The nested Creer then adds its own record.
  Enregistrer(u"CreerDeCahierDeTexte", {double(ANumeroCahierDeTexte), double(AGenreTAF), ADate});
  VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahierDeTexte, false);
  DansTransaction(this, [&] {
    Creer(ALibelle, ADate, AGenreTAF, ANumeroCree);
    Cardinal Lien = 0;
    // Linking comes second because it needs the number Creer has just given; the link's own number
    // is not returned.
    GetServiceRelationCahierDeTexteElement(ListeProxies())
        ->Creer(ANumeroCahierDeTexte, tGECDT_TravailAFaire, ANumeroCree, Lien);
  });
}

void TServiceTravailAFaireProvisoire::CreerDeDossierProgression(Cardinal ANumeroDossierProgression,
                                                                TypeGenreTravailAFaire AGenreTAF, const String& ATitre,
                                                                Cardinal& ANumeroCree) {
  Enregistrer(u"CreerDeDossierProgression", {double(ANumeroDossierProgression), double(AGenreTAF)});
  VerifierReference<TXiDossierProgression>(BaseXi(), ANumeroDossierProgression, false);
  DansTransaction(this, [&] {
    // The label is left empty and the date at 0, for a caller such as CopierSurDossierProgression
    // to fill the label in.
    Creer(String(), 0, AGenreTAF, ANumeroCree);
    // Creer takes no title, so it is written on the row just created, inside the same transaction.
    ModifierArticleVerifie(FTable, ANumeroCree, [&](TypeTravailAFaire& T) { T.Titre = ATitre; });
    Cardinal Lien = 0;
    GetServiceRelationDossierProgressionElement(ListeProxies())
        ->Creer(ANumeroDossierProgression, tGECDT_TravailAFaire, ANumeroCree, Lien);
  });
}

void TServiceTravailAFaireProvisoire::CopierSurCahierDeTexte(Cardinal ANumeroTravail, Cardinal ANumeroCahier,
                                                             Boolean AActualiserDate, Boolean ACopierRelationTAFEleve,
                                                             Cardinal& ANumeroCree) {
  Enregistrer(u"CopierSurCahierDeTexte",
              {double(ANumeroTravail), double(ANumeroCahier), double(AActualiserDate), double(ACopierRelationTAFEleve)});
  const TypeTravailAFaire Source = FTable->Lire(ANumeroTravail);
  DansTransaction(this, [&] {
    // The target book is checked inside this call. One copy thus records CopierSurCahierDeTexte,
    // CreerDeCahierDeTexte and Creer, in that order.
    CreerDeCahierDeTexte(ANumeroCahier, Source.GenreTAF, Source.Libelle, Source.Date, ANumeroCree);
    // The book variant has no title parameter, so the source's title is added once the row exists.
    ModifierArticleExistant(FTable, ANumeroCree, [&](TypeTravailAFaire& T) { T.Titre = Source.Titre; });
    PartagerDocumentsDeElement(this, tGECDT_TravailAFaire, ANumeroTravail, ANumeroCree);
  });
}

void TServiceTravailAFaireProvisoire::CopierSurDossierProgression(Cardinal ANumeroTravail,
                                                                  Cardinal ANumeroDossierProgression,
                                                                  Cardinal& ANumeroCree) {
  Enregistrer(u"CopierSurDossierProgression", {double(ANumeroTravail), double(ANumeroDossierProgression)});
  VerifierReference<TXiTravailAFaire>(BaseXi(), ANumeroTravail, false);
  VerifierReference<TXiDossierProgression>(BaseXi(), ANumeroDossierProgression, false);
  // Read after both checks and before any write, so the copy works from the source as it stood at
  // the start.
  const TypeTravailAFaire Source = FTable->Lire(ANumeroTravail);
  DansTransaction(this, [&] {
    CreerDeDossierProgression(ANumeroDossierProgression, Source.GenreTAF, Source.Titre, ANumeroCree);
    // Returns from the lambda, not from the method; the label and the documents need a real number
    // to go to.
    if (ANumeroCree == 0) return;
    // Goes through the public operation, so the change of label is recorded as a call of its own.
    ModifierLibelle(ANumeroCree, Source.Libelle);
    PartagerDocumentsDeElement(this, tGECDT_TravailAFaire, ANumeroTravail, ANumeroCree);
  });
}

void TServiceTravailAFaireProvisoire::ModifierLibelle(Cardinal ANumeroTravailAFaire, const String& ALibelle) {
  Enregistrer(u"ModifierLibelle", {double(ANumeroTravailAFaire)});
  ModifierArticleVerifie(FTable, ANumeroTravailAFaire, [&](TypeTravailAFaire& T) { T.Libelle = ALibelle; });
}

void TServiceTravailAFaireProvisoire::Supprimer(Cardinal ANumeroTravailAFaire, Boolean ASuppressionFichierExterne) {
  Enregistrer(u"Supprimer", {double(ANumeroTravailAFaire), double(ASuppressionFichierExterne)});
  // Done ahead of the transaction: an item that may not be deleted is refused before its links are
  // touched.
  VerifierArticleSupprimable(FTable, ANumeroTravailAFaire);
  DansTransaction(this, [&] {
    // The links are found by the item's number, so they go first and the row last.
    SupprimerLiensDeElement(this, tGECDT_TravailAFaire, ANumeroTravailAFaire, ASuppressionFichierExterne);
    FTable->Supprimer(ANumeroTravailAFaire);
  });
}

TRef<IResultat> TServiceTravailAFaireProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauTravailAFaire,
                                                                  Boolean ASuppressionFichierExterne,
                                                                  TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, which gives it its own record, check and link removal;
  // AOption is passed on to the shared table routine, and the file option applies alike to the
  // whole list.
  return SupprimerTableauArticles(this, FTable, ATableauTravailAFaire, AOption,
                                  [&](Cardinal N) { Supprimer(N, ASuppressionFichierExterne); });
}

QV_SERVICE_LOCAL(TServiceTravailAFaireProvisoire)

}  // namespace qv
