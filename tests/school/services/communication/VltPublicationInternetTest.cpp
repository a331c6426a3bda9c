// The served base's step over the publics of the published news and events: below 11.0.0.8 (or
// while converting) the relations whose news item, event or public is gone are deleted, each
// journalled once a copy of the file as read exists; an event's guardian, student or tutor public
// is not checked.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "school/services/communication/VltPublicationInternet.h"
#include "school/stored/people/VerificateursDor_InternetRelationsPublics.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"

namespace qv {
namespace test {
namespace {

// A news item of a category, an event and a student, and the publics made of them.
class VltPublicationInternet : public BaseCourante {
 protected:
  // Builds the chain the relations point to: the category comes first because the news item stores
  // its number, then the event and the student. The numbers handed back by the creations, not the
  // Ident values 7, 10 and 11, are what the tests put into the relations.
  void SetUp() override {
    BaseCourante::SetUp();
    TypeInternetCategorie Categorie{};
    Categorie.Ident = 7;
    TypeInternetInfosDiverses Actualite{};
    Actualite.Ident = 10;
    Actualite.NumeroCategorie = FBase->Table<TXiInternetCategorie>()->CreerArticleSansControle(Categorie);
    FActualite = FBase->Table<TXiInternetInfosDiverses>()->CreerArticleSansControle(Actualite);
    TypeInternetEvenement Evenement{};
    Evenement.Ident = 11;
    FEvenement = FBase->Table<TXiInternetEvenement>()->CreerArticleSansControle(Evenement);
    FEleve = Eleve(u"Eleve");
  }
  // A public of the news item or event ANumero, the relation's field AReference.
  template <class TTable>
  Cardinal Public(Cardinal TTable::TEnregistrement::*AReference, Cardinal AIdent, Cardinal ANumero,
                  TypeGenreInternetPublic AGenre, Cardinal APublic) {
    // Value-initialised, so a field not set below stays zero. AReference is a pointer to member:
    // it picks the field that receives ANumero, which lets one body fill both relation tables,
    // whose only difference here is that field.
    typename TTable::TEnregistrement R{};
    R.Ident = AIdent;
    R.*AReference = ANumero;
    R.GenrePublic = AGenre;
    R.NumeroPublic = APublic;
    return FBase->Table<TTable>()->CreerArticleSansControle(R);
  }
  // AActualite and APublic go in as given, with no lookup, so a test can pass 0 or a number
  // without an article to make a faulty relation.
  Cardinal PublicActualite(Cardinal AIdent, Cardinal AActualite, TypeGenreInternetPublic AGenre, Cardinal APublic) {
    return Public<TXiInternetRelationActualitePublic>(&TypeInternetRelationActualitePublic::NumeroInternetActualite,
                                                      AIdent, AActualite, AGenre, APublic);
  }
  Cardinal PublicEvenement(Cardinal AIdent, Cardinal AEvenement, TypeGenreInternetPublic AGenre, Cardinal APublic) {
    return Public<TXiInternetRelationEvenementPublic>(&TypeInternetRelationEvenementPublic::NumeroInternetEvenement,
                                                      AIdent, AEvenement, AGenre, APublic);
  }

  Cardinal FActualite = 0, FEvenement = 0, FEleve = 0;
};

TEST_F(VltPublicationInternet, LesPublicsFautifsSontSupprimesApresChargementDUneBaseAncienne) {
  // The folder receives the file as read and, later, the copy made before the first deletion; the
  // test looks for that copy by name further down.
  DossierTemporaire Dossier;
  FichierLu(Dossier);
  TJournauxEssaiPublies Journaux;
  InstallerTraitementApresChargementPublicationInternet();
  // Defining an empty step hands back the one the installation registered, and the next line puts
  // it back. The assertion waits until then, so a failure cannot leave the step table emptied for
  // other tests.
  const TTravailEtapeClientServeur Etape = DefinirEtapeClientServeur(EMV_RelationsPublicsInternet, {});
  DefinirEtapeClientServeur(EMV_RelationsPublicsInternet, Etape);
  ASSERT_TRUE(Etape);

  const Cardinal A = FActualite, V = FEvenement, E = FEleve;
  auto& PublicsActualites = *FBase->Table<TXiInternetRelationActualitePublic>();
  auto& PublicsEvenements = *FBase->Table<TXiInternetRelationEvenementPublic>();
  // Five relations, three of them faulty: 22 has no student, 23 no news item, 25 no class. 21 is
  // complete, and 24 has a student number of 0 but hangs on an event, where that kind of public is
  // not checked.
  const Cardinal Bon = PublicActualite(21, A, InternetPublic_Eleve, E);
  const Cardinal SansPublic = PublicActualite(22, A, InternetPublic_Eleve, 0);
  const Cardinal SansActualite = PublicActualite(23, 0, InternetPublic_Eleve, E);
  const Cardinal EleveNonVerifie = PublicEvenement(24, V, InternetPublic_Eleve, 0);
  const Cardinal SansClasse = PublicEvenement(25, V, InternetPublic_Classe, 0);

  EXPECT_EQ(CorrigerRelationsPublicsInternetApresChargement(CreerVersion({11, 0, 0, 8}), *FNetBase), 0);
  EXPECT_TRUE(PublicsActualites.ArticleExiste(SansPublic));
  EXPECT_TRUE(Journaux->FEntrees.empty());

  // One step below the bound, the same base loses 22, 23 and 25, hence 3. Relations 21 and 24 must
  // survive.
  EXPECT_EQ(CorrigerRelationsPublicsInternetApresChargement(CreerVersion({11, 0, 0, 7}), *FNetBase), 3);
  EXPECT_TRUE(PublicsActualites.ArticleExiste(Bon));
  EXPECT_FALSE(PublicsActualites.ArticleExiste(SansPublic));
  EXPECT_FALSE(PublicsActualites.ArticleExiste(SansActualite));
  EXPECT_TRUE(PublicsEvenements.ArticleExiste(EleveNonVerifie));
  EXPECT_FALSE(PublicsEvenements.ArticleExiste(SansClasse));
  // The copy's name carries the version passed to the call, 11.0.0.7.
  EXPECT_TRUE(std::filesystem::exists(Dossier.Chemin() / "Base.lu-11.0.0.7.vlt"));
  ASSERT_EQ(Journaux->FEntrees.size(), 3u);
  // True when at least one entry contains the text, wherever it stands in the entry, so the order
  // of the journal does not matter.
  const auto Journalise = [&](const String& ATexte) {
    return std::any_of(Journaux->FEntrees.begin(), Journaux->FEntrees.end(),
                       [&](const String& L) { return L.find(ATexte) != String::npos; });
  };
  // 22 is the Ident given to SansPublic; the space before it keeps a number such as 122 from
  // matching.
  EXPECT_TRUE(Journalise(u" 22"));
  EXPECT_TRUE(Journalise(u"NumeroInternetActualite incorrect"));
  EXPECT_TRUE(Journalise(u"NumeroPublic incorrect"));
}

// The report of the two verifiers: each fault in the standard form, the deletion after it; an
// event's relation whose event is gone is deleted too.
TEST_F(VltPublicationInternet, LeRapportNommeChaqueRelationSupprimee) {
  const Cardinal A = FActualite, V = FEvenement, E = FEleve;
  // Their news item and event gone.
  const Cardinal RelationActualite = PublicActualite(21, A + 50, InternetPublic_Eleve, E);
  // Adding 50 gives a number that is not zero yet has no article, unlike the 0 of the previous
  // test. The student number 0 is no fault on an event, so the missing event alone must cause this
  // deletion.
  const Cardinal RelationEvenement = PublicEvenement(22, V + 50, InternetPublic_Eleve, 0);

  TRef<IErreur> Erreur;
  // Called directly, without the version test or the journal of the loading step; the findings
  // come back through Erreur.
  CorrigerRelationsPublicsInternet(FBase, Erreur);
  EXPECT_FALSE(FBase->Table<TXiInternetRelationActualitePublic>()->ArticleExiste(RelationActualite));
  EXPECT_FALSE(FBase->Table<TXiInternetRelationEvenementPublic>()->ArticleExiste(RelationEvenement));
  const String Rapport = MessagesErreur(Erreur.get());
  // The list is deduced as one of String, so the two bare literals are wrapped to have the same
  // type as the concatenations. Class name and article number come from the table and the
  // relation, which ties each fault to the very article deleted.
  for (const String& Attendu :
       {String(u"RÉSUMÉ CORRECTIONS"),
        u"NumeroInternetActualite incorrect (Table " + FBase->Table<TXiInternetRelationActualitePublic>()->ClasseObjet().NomClasse() +
            u" ArticleNumero " + IntToStr(Integer(RelationActualite)) + u")",
        u"NumeroInternetEvenement incorrect (Table " + FBase->Table<TXiInternetRelationEvenementPublic>()->ClasseObjet().NomClasse() +
            u" ArticleNumero " + IntToStr(Integer(RelationEvenement)) + u")",
        String(u"Suppression article effectuée")})
    EXPECT_NE(Rapport.find(Attendu), String::npos) << StringVersUtf8(Attendu) << "\n" << StringVersUtf8(Rapport);
  // The check run on the corrected base finds nothing more: one pass is enough, and both functions
  // agree on what is faulty.
  EXPECT_FALSE(RelationsPublicsInternetFautives(FBase));
}

}  // namespace
}  // namespace test
}  // namespace qv
