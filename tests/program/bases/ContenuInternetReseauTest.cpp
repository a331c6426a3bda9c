// The web content, the establishment's documents, the resources' publication and the
// web-publication settings reached over the network by their wire indexes on the served base's
// list: one client calls each interface once, the other logged-in client hears of it, then a
// "SIMULATION" call that changes neither the base nor its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "school/services/communication/ServiceDocJointEtablissement.interface.h"
#include "school/services/communication/ServiceDocJointEtablissementServeur.interface.h"
#include "school/services/communication/ServiceInternetCategorie.interface.h"
#include "school/services/communication/ServiceInternetCategorieServeur.interface.h"
#include "school/services/communication/ServiceInternetAliment.interface.h"
#include "school/services/communication/ServiceInternetEnumere.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetListeReponse.interface.h"
#include "school/services/communication/ServiceInternetRelationActualiteDocJointEtablissement.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementDocJointEtablissement.interface.h"
#include "school/services/communication/ServiceInternetRelationRepasAliment.interface.h"
#include "school/services/communication/ServiceInternetRepas.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/communication/ServicePublicationSurInternet.interface.h"
#include "school/tables/communication/TableDor_InternetAliment.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEnumere.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetListeReponse.h"
#include "school/tables/communication/TableDor_InternetRelationActualiteDocJointEtablissement.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementDocJointEtablissement.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/communication/TableDor_InternetRepas.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/communication/TableDor_DocJointEtablissement.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using ContenuInternetReseau = essai::EcoleServieParIndiceTest;

// The test runs in three stages: records are prepared in the served base, one request per service
// goes through the two clients with a dry run last, then the tables are read directly. The final
// checks look at state left in the base, not at the content of the replies to the real calls.
TEST_F(ContenuInternetReseau, ChaqueServiceParIndiceLAutreEstPrevenu) {
  // Record numbers shared by the three stages. They are all 0 until the preparation lambda fills
  // them through its reference capture, so any request that quotes one has to be built after
  // Preparer returns.
  struct {
    Cardinal Categorie, Enumere, Actualite, Evenement, Document, Aliment, Repas, Classe, Eleve;
  } A{};
  // The records that the calls will refer to are made here directly in the tables, so that no
  // request depends on a record number produced by an earlier request.
  Preparer([&] {
    Cardinal Ident = 9400;
    // Takes a table pointer and deduces the record type from it: given the TXiInternetCategorie
    // table, R is the record that the TypeInternetCategorie lambda accepts. It returns the number
    // given by the table, which is what the calls and lookups use, not the Ident.
    const auto Article = [&](auto* ATable, auto AChanger) {
      typename std::remove_pointer_t<decltype(ATable)>::TEnregistrement R;
      ATable->InitialiserContenu(R);
      AChanger(R);
      // Set after AChanger, so a record's own changes cannot replace it. The counter is
      // incremented first and shared by all tables: the category gets 9401, the enumeration 9402,
      // and so on up to 9409 for the pupil.
      R.Ident = ++Ident;
      return ATable->CreerArticleSansControle(R);
    };
    A.Categorie = Article(Xi().Table<TXiInternetCategorie>(), [](TypeInternetCategorie& C) { C.Nom = u"Voyages"; });
    A.Enumere = Article(Xi().Table<TXiInternetEnumere>(), [](TypeInternetEnumere& E) { E.Nom = u"Oui ou non"; });
    // This one needs the category's number, so it must come after the category has been created.
    // It is given no enumeration, which matters for the counts checked at the end.
    A.Actualite = Article(Xi().Table<TXiInternetInfosDiverses>(), [&](TypeInternetInfosDiverses& I) {
      I.NumeroCategorie = A.Categorie;
      I.Titre = u"Musée";
    });
    A.Evenement = Article(Xi().Table<TXiInternetEvenement>(), [](TypeInternetEvenement& E) { E.Titre = u"Kermesse"; });
    A.Document = Article(Xi().Table<TXiDocJointEtablissement>(), [](TypeDocJointEtablissement& D) {
      D.LienExterne.NatureDocument = DJ_URL;
      D.LienExterne.LibellePublie = u"Site";
    });
    A.Aliment = Article(Xi().Table<TXiInternetAliment>(), [](TypeInternetAliment& F) { F.Nom = u"Soupe"; });
    // Date 46000 is kept apart from the 46002 of the meal created over the network, so the later
    // lookup by date cannot find this one instead.
    A.Repas = Article(Xi().Table<TXiInternetRepas>(), [](TypeInternetRepas& R) { R.Date = 46000; });
    A.Classe = Article(Xi().Table<TXiClasse>(), [](TypeClasse& C) { C.Nom = u"6Z"; });
    A.Eleve = Article(Xi().Table<TXiEleve>(), [](TypeEleve& E) { E.Nom = u"SONDE"; });
  });
  // Builds the request bytes without sending them. Leaving AAnnexes empty gives a real call;
  // passing the simulation annexes turns the same operation into a dry run.
  const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                         const TBytes& AAnnexes = {}) {
    // The wire index and the encoded input are both obtained from the operation's name and its
    // named values, so the test holds no hard-coded index that a change in an interface's order
    // would break.
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
  };
  // A domain with only bit 3 set, that is the value 8, used as the publication's ADomaine.
  TypeDomaine Semaine3;
  Semaine3.FValeur = uint64_t(1) << 3;
  // Fourteen calls, one per interface. Thirteen add a record or a link; the one on
  // IServiceDocJointEtablissement instead changes the label of the prepared document. Links and
  // answers quote prepared numbers, never the records created by the calls before them.
  const std::vector<TBytes> Requetes = {
      Appel(IServiceInternetEnumere::IID, "Creer", {V("ANom", String(u"Couleurs"))}),
      Appel(IServiceInternetCategorie::IID, "Creer", {V("ANom", String(u"Conférences")), V("APubliee", true)}),
      Appel(IServiceInternetInfosDiverses::IID, "Creer",
            {V("ANumeroCategorie", A.Categorie), V("ATitre", String(u"Match")), V("ANumeroEnumere", A.Enumere)}),
      Appel(IServiceInternetListeReponse::IID, "Creer", {V("ANumeroEnumere", A.Enumere), V("ATexte", String(u"Oui"))}),
      Appel(IServiceInternetReponseQuest::IID, "Creer",
            {V("ANumeroInternetInfosDiverses", A.Actualite), V("ANumeroEleve", A.Eleve), V("ATexteReponse", String(u"Non"))}),
      Appel(IServiceInternetEvenement::IID, "Creer", {V("ATitre", String(u"Concert")), V("ADateDeDebut", TDateTime(46001))}),
      Appel(IServiceInternetRepas::IID, "Creer", {V("ADate", TDateTime(46002)), V("ANom", String(u"Mardi"))}),
      Appel(IServiceInternetAliment::IID, "Creer", {V("ANom", String(u"Tarte")), V("APlat", Dessert)}),
      Appel(IServiceInternetRelationRepasAliment::IID, "AjouterRelationAlimentAuRepas",
            {V("ANumeroInternetAliment", A.Aliment), V("ANumeroInternetRepas", A.Repas)}),
      Appel(IServiceInternetRelationActualiteDocJointEtablissement::IID, "Creer",
            {V("ANumeroDocJointEtablissement", A.Document), V("ANumeroInternetActualite", A.Actualite)}),
      Appel(IServiceInternetRelationEvenementDocJointEtablissement::IID, "Creer",
            {V("ANumeroDocJointEtablissement", A.Document), V("ANumeroInternetEvenement", A.Evenement)}),
      Appel(IServiceDocJointEtablissement::IID, "ModifierLibellePublie",
            {V("ANumeroDocJointEtablissement", A.Document), V("ALibellePublie", String(u"Site du collège"))}),
      Appel(IServicePublication::IID, "Creer",
            {V("AGenreRessourceEx", ClasseEx), V("ANumeroRessource", A.Classe), V("AGenrePublication", gpKrtHTML),
             V("ADate", TDateTime(46003)), V("ADomaine", Semaine3)}),
      Appel(IServicePublicationSurInternet::IID, "Creer",
            {V("ANom", String(u"Couleur")), V("ATypeVariable", TypeHttpString), V("AValeur", String(u"bleu"))}),
  };
  TEssai Resultat;
  // A fatal assertion inside the helper only leaves the helper; the wrapper makes the test stop
  // here too, so that the checks below never read a half-filled Resultat. The dry run repeats an
  // operation already made for real, with another name, "Essai".
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      Requetes, Appel(IServiceInternetEnumere::IID, "Creer", {V("ANom", String(u"Essai"))}, essai::cAnnexesSimulation),
      Resultat));
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);

  // The new category's number is not taken from the reply, so the table is searched by name;
  // "Voyages" alone would not satisfy the check.
  const TCardinalDynArray Categories = Xi().Table<TXiInternetCategorie>()->ListeNumeros();
  EXPECT_TRUE(std::ranges::any_of(
      Categories, [&](Cardinal N) { return Xi().Table<TXiInternetCategorie>()->Lire(N).Nom == u"Conférences"; }));
  // Only "Match" was created with this enumeration, hence 1. The category holds both "Musée" from
  // the preparation and "Match" from the call, hence 2.
  EXPECT_EQ(Xi().Table<TXiInternetInfosDiverses>()->GetListeNumerosParEnumere(A.Enumere).size(), 1u);
  EXPECT_EQ(Xi().Table<TXiInternetInfosDiverses>()->GetListeNumerosParCategorie(A.Categorie).size(), 2u);
  EXPECT_EQ(Xi().Table<TXiInternetListeReponse>()->ReponsesDeLEnumere(A.Enumere).size(), 1u);
  EXPECT_NE(Xi().Table<TXiInternetReponseQuest>()->GetNumeroReponse(A.Actualite, A.Eleve), 0u);
  // "Kermesse" was prepared and "Concert" came from the call.
  EXPECT_EQ(Xi().Table<TXiInternetEvenement>()->NombreArticles(), 2);
  EXPECT_NE(Xi().Table<TXiInternetRepas>()->GetNumeroParDate(46002), 0u);
  EXPECT_NE(Xi().Table<TXiInternetAliment>()->GetNumeroParNom(u"Tarte"), 0u);
  // The lookup takes the meal first and the food second, the reverse of the order in which the
  // call named them.
  EXPECT_NE(Xi().Table<TXiInternetRelationRepasAliment>()->GetNumeroRelation(A.Repas, A.Aliment), 0u);
  EXPECT_EQ(Xi().Table<TXiInternetRelationActualiteDocJointEtablissement>()->GetListeNumerosParDocJoint(A.Document).size(), 1u);
  EXPECT_EQ(Xi().Table<TXiInternetRelationEvenementDocJointEtablissement>()->GetListeNumerosParDocJoint(A.Document).size(), 1u);
  // The label was "Site" when prepared, so this value can only come from the call.
  EXPECT_EQ(Xi().Table<TXiDocJointEtablissement>()->Lire(A.Document).LienExterne.LibellePublie, u"Site du collège");
  EXPECT_EQ(Xi().Table<TXiPublication>()->NombreArticles(), 1);
  EXPECT_EQ(Xi().Table<TXiPublicationSurInternet>()->NombreArticles() > 0, true);
  // "Oui ou non" and "Couleurs" make 2; had the dry run left its "Essai" in the base, there would
  // be 3.
  EXPECT_EQ(Xi().Table<TXiInternetEnumere>()->NombreArticles(), 2);
}

}  // namespace
}  // namespace qv
