// The web content made through the served base's services (a news item of a new category with
// its answer and its public, a meal with its dishes, an event, an establishment document with its
// file, a student's publication and a node of the web-publication settings) is there once the
// program has served the base, been stopped, started and stopped again.
#include "tests/program/AideProgramme.h"

#include "school/services/communication/ServiceInternetCategorie.interface.h"
#include "school/services/communication/ServiceInternetCategorieServeur.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/communication/ServiceInternetAliment.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetRelationRepasAliment.interface.h"
#include "school/services/communication/ServiceInternetRepas.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServiceDocJointEtablissement.interface.h"
#include "school/services/communication/ServiceDocJointEtablissementServeur.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/communication/ServicePublicationSurInternet.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/communication/TableDor_DocJointEtablissement.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "school/tables/communication/TableDor_InternetAliment.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/communication/TableDor_InternetRepas.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"

namespace qv {
namespace {

// Writes linked records through the services, then reads them back through the tables of the
// reopened base, so that what is compared has gone through the saved file. The class adds nothing
// to Programme; the one test runs in two halves that share only the base's path and the literal
// values. Record numbers obtained while writing stay inside the lambda, so the second half finds
// each record again by a natural key (name, date, label) or by being the only one in its table.
// From there it follows the stored numbers to the linked records, which tests the links as well as
// the fields.
class ContenuInternetGarde : public Programme {};

TEST_F(ContenuInternetGarde, ActualiteRepasEtEvenementGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    // Each number is filled by the creation call that takes it as last argument and then feeds
    // later calls, so the order matters: the student and the category come before the news item,
    // and the news item before its answer and its public.
    Cardinal Eleve = 0, Categorie = 0, Actualite = 0, Reponse = 0, Public = 0, Repas = 0, Soupe = 0, Tarte = 0, Evenement = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Anne", 42000, Eleve);
    GetServiceInternetCategorie(Liste)->Creer(u"Voyages", true, true, Categorie);
    GetServiceInternetInfosDiverses(Liste)->Creer(Categorie, 0, u"Musée", u"Venez-vous ?", u"La direction", {}, 46000,
                                                 46001, 46010, true, u"", 0, tGI_Administratif, 0, Actualite);
    GetServiceInternetReponseQuest(Liste)->Creer(Actualite, Eleve, 46002, {}, u"Oui", true, Reponse);
    GetServiceInternetRelationActualitePublic(Liste)->AjouterPublicAActualite(InternetPublic_Eleve, Eleve, Actualite, Public);
    GetServiceInternetRepas(Liste)->Creer(46003, u"Lundi", true, Repas);
    GetServiceInternetAliment(Liste)->Creer(u"Soupe", Entree, Soupe);
    GetServiceInternetAliment(Liste)->Creer(u"Tarte", Dessert, Tarte);
    GetServiceInternetRelationRepasAliment(Liste)->AjouterTableauRelationAlimentAuRepas({Soupe, Tarte}, Repas,
                                                                                       OOT_AnnulerSiErreur);
    GetServiceInternetEvenement(Liste)->Creer(u"Kermesse", 46020, 46020, 0.4, 0.7, false, 0x00FF00, u"Cour", {}, true,
                                             GIE_Autres, 0, tGI_Administratif, 0, false, Evenement);
    TFluxSerialisable Fichier;
    // 13 is the exact length of the text (8 characters for "%PDF-1.4", a space, 4 for "plan"),
    // without the terminating zero; the size check after reloading expects the same 13.
    Fichier.Write("%PDF-1.4 plan", 13);
    Cardinal Document = 0, Publication = 0, Noeud = 0;
    GetServiceDocJointEtablissement(Liste)->CreerPieceJointe(u"", u"plan.pdf", &Fichier, Document);
    TypeDomaine Semaines;
    // Bit n stands for week n: bits 3 and 4 give 8 + 16 = 24, and the reading half expects the
    // date 46030 on weeks 3 and 4 alone.
    Semaines.FValeur = (uint64_t(1) << 3) | (uint64_t(1) << 4);
    GetServicePublication(Liste)->Creer(EleveEx, Eleve, gpKrtHTML, 46030, Semaines, 0, Publication);
    // The single value "bleu" and the single rank 5 given here are expected back twice, as the
    // current and as the default setting.
    GetServicePublicationSurInternet(Liste)->Creer(0, u"CouleurEssai", 2, TypeHttpString, u"bleu", 5, true, Noeud);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  // Stops the test on a null pointer, which the next line would dereference.
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Eleve = test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Anne", 42000);
  ASSERT_NE(Eleve, 0u);
  const TCardinalDynArray Actualites = X.Table<TXiInternetInfosDiverses>()->ListeNumeros();
  // Exactly one: a lost item would give 0 and a duplicated one 2, and the assertion ends the test
  // before element 0 is read from an empty list.
  ASSERT_EQ(Actualites.size(), 1u);
  const Cardinal Actualite = Actualites[0];
  const TypeInternetInfosDiverses I = X.Table<TXiInternetInfosDiverses>()->Lire(Actualite);
  // The category is reached through the number stored in the news item, so this fails if either
  // the category or the link to it is lost.
  EXPECT_EQ(X.Table<TXiInternetCategorie>()->Lire(I.NumeroCategorie).Nom, u"Voyages");
  EXPECT_EQ(I.Titre, u"Musée");
  EXPECT_EQ(I.Signataire, u"La direction");
  EXPECT_EQ(I.DateDePublicationFin, 46010);
  const Cardinal Reponse = X.Table<TXiInternetReponseQuest>()->GetNumeroReponse(Actualite, Eleve);
  ASSERT_NE(Reponse, 0u);
  EXPECT_EQ(X.Table<TXiInternetReponseQuest>()->Lire(Reponse).TexteReponse, u"Oui");
  // The arguments are in another order than at creation: here the news item comes first, then the
  // kind of public and the student.
  EXPECT_NE(X.Table<TXiInternetRelationActualitePublic>()->GetNumeroRelation(Actualite, InternetPublic_Eleve, Eleve), 0u);
  const Cardinal Repas = X.Table<TXiInternetRepas>()->GetNumeroParDate(46003);
  ASSERT_NE(Repas, 0u);
  EXPECT_EQ(X.Table<TXiInternetRelationRepasAliment>()->AlimentsDuRepas(Repas).size(), 2u);
  EXPECT_NE(X.Table<TXiInternetAliment>()->GetNumeroParNom(u"Tarte"), 0u);
  const TCardinalDynArray Evenements = X.Table<TXiInternetEvenement>()->ListeNumeros();
  ASSERT_EQ(Evenements.size(), 1u);
  const TypeInternetEvenement E = X.Table<TXiInternetEvenement>()->Lire(Evenements[0]);
  EXPECT_EQ(E.Titre, u"Kermesse");
  EXPECT_EQ(E.Couleur, 0x00FF00);
  // An exact comparison of floating-point values: the time has to come back with the full
  // precision of the double 0.7, not rounded by its storage.
  EXPECT_EQ(E.HeureDeFin, 0.7);
  // The document and its file, loaded with its size and checksum checked.
  TypeDocJointEtablissement Document{};
  // The table may hold other documents, so this one is sought by its published label; if several
  // matched, the last would be kept.
  for (const Cardinal N : X.Table<TXiDocJointEtablissement>()->ListeNumeros())
    if (X.Table<TXiDocJointEtablissement>()->Lire(N).LienExterne.LibellePublie == u"plan.pdf")
      Document = X.Table<TXiDocJointEtablissement>()->Lire(N);
  EXPECT_EQ(Document.LienExterne.NatureDocument, DJ_Fichier);
  EXPECT_EQ(Document.LienExterne.AdressePhysique, u"plan.pdf");
  // A zero number means no attached file, so the test ends here rather than ask for file 0.
  ASSERT_NE(Document.LienExterne.NumeroFichierExterne, 0u);
  std::unique_ptr<TFluxSerialisable> Fichier;
  X.Table<TXiFichierExterne>()->ChargerFichier(Document.LienExterne.NumeroFichierExterne, Fichier);
  ASSERT_TRUE(Fichier);
  EXPECT_EQ(Fichier->GetSize(), 13);
  // The publication on weeks 3 and 4 only, and the settings node with its defaults.
  const TCardinalDynArray Publications = X.Table<TXiPublication>()->ListeNumeros();
  ASSERT_EQ(Publications.size(), 1u);
  const TypePublication P = X.Table<TXiPublication>()->Lire(Publications[0]);
  // All 52 weeks are read, so a date that slipped to a neighbouring week, such as 2 or 5, fails as
  // surely as a missing one; the week is printed on failure.
  for (Integer S = 1; S <= 52; ++S)
    EXPECT_EQ(P.DatesPublication[TypeIntervalleDomaineHebdomadaire(S)], S == 3 || S == 4 ? 46030 : 0) << S;
  // Without this flag a lost node would go unnoticed, as the loop would skip every other name and
  // compare nothing.
  bool NoeudTrouve = false;
  for (const Cardinal N : X.Table<TXiPublicationSurInternet>()->ListeNumeros()) {
    const TypePublicationSurInternet Q = X.Table<TXiPublicationSurInternet>()->Lire(N);
    if (Q.Nom != u"CouleurEssai") continue;
    NoeudTrouve = true;
    EXPECT_EQ(std::tuple(Q.Indice, Q.Valeur, Q.ValeurParDefaut, Q.Rang, Q.RangParDefaut, Q.Publie),
              std::tuple(2u, String(u"bleu"), String(u"bleu"), 5u, 5u, true));
  }
  EXPECT_TRUE(NoeudTrouve);
  // Comes last because X is a reference obtained from Servie and the reads above go through it.
  Servie->Decharger();
}

}  // namespace
}  // namespace qv
