// The rights precisions on a stored school base: the table from 20.0.0.0 whatever product wrote
// the base, a record read from its bytes (each end a genre byte, 3 bytes of padding and an
// ident), each end's conversion by its genre with its errors, and a record written back.
#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "core/base/Chaines.h"
#include "core/objets/Version.h"
#include "school/stored/people/NetTableDor_PrecisionDroit.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_PrecisionDroit.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {
namespace test {
namespace {

// Moves rights precisions between their stored form, which names articles by ident, and their
// table form, which names them by number. The fixture creates the articles at both ends first,
// because a conversion resolves an ident by looking it up in the table its genre selects. The
// tests then hand stored or raw records to the table given by Net() and compare the results with
// numbers from Numero. The struct here republishes LireArticle so that a test can form a member
// pointer to it and apply it to the plain stored table. The last test works on bases of its own
// and passes them to Creer and Numero.
struct TNetXiLecturePrecisions : TNetXi {
  using TNetXi::LireArticle;
};

// The idents of the articles the precisions name.
constexpr Cardinal cGroupePrecision = 10, cUtilisateurPrecision = 20, cProfesseurPrecision = 30, cCoursPrecision = 40, cSallePrecision = 50;

class PrecisionsDroitStockees : public StoreTest {
 protected:
  // The file test registers its own instantiators for PROFESSEUR and SALLE, and this keeps them
  // from outlasting the test.
  void TearDown() override { RetablirInstanciateursNetDor(); }
  PrecisionsDroitStockees() {
    FBase.Charger(PQV_DORVAN, {21});
    Creer<TXiCopieGroupeUtilisateur>(cGroupePrecision);
    Creer<TXiCopieUtilisateur>(cUtilisateurPrecision);
    Creer<TXiProfesseur>(cProfesseurPrecision);
    Creer<TXiCours>(cCoursPrecision);
    Creer<TXiSalle>(cSallePrecision);
  }
  // Returns the new article's number, not its ident. A null ABase means the fixture's base; the
  // file test must pass its own base, since a number has meaning only in the base that gave it.
  template <class TTable>
  Cardinal Creer(Cardinal AIdent, TBaseDorEssai* ABase = nullptr) {
    typename TTable::TEnregistrement R{};
    R.Ident = AIdent;
    // The name is set only where the record type has one, so the same template compiles for tables
    // without it. Ident 10 gives "N10".
    if constexpr (requires { R.Nom; }) R.Nom = u"N" + IntToStr(Integer(AIdent));
    return (ABase ? *ABase : FBase).Xi().template Table<TTable>()->CreerArticleSansControle(R);
  }
  template <class TTable>
  Cardinal Numero(Cardinal AIdent, TBaseDorEssai* ABase = nullptr) {
    return (ABase ? *ABase : FBase).Xi().template Table<TTable>()->NumeroDeIdent(AIdent);
  }
  // Throws when the base has no such table, so a caller never dereferences null. The downcast
  // itself is unchecked and relies on the class name that the layout test verifies.
  TNetPrecisionDroit& Net() {
    TNetXi* Table = FBase.Net().TrouverNetXi(u"PRECISIONDROIT");
    if (!Table) throw Exception(u"no stored precisions");
    return static_cast<TNetPrecisionDroit&>(*Table);
  }
  // The genres come in as plain bytes so that a test can store values outside the enumerators,
  // such as 9 for the beneficiary or 5 for the object.
  static TypeNetPrecisionDroit Stocke(Byte APour, Cardinal AIdentPour, Byte ASur, Cardinal AIdentSur) {
    TypeNetPrecisionDroit N{};
    N.Ident = 1;
    N.Genre = GPD_SuppressionCours;
    N.NetPour.Genre = static_cast<TypeGenrePrecisionDroitPour>(APour);
    N.NetPour.IdentPour = AIdentPour;
    N.NetSur.Genre = static_cast<TypeGenrePrecisionDroitSur>(ASur);
    N.NetSur.IdentSur = AIdentSur;
    return N;
  }

  TBaseDorEssai FBase;
};

TEST_F(PrecisionsDroitStockees, LaTableDepuisLaVersion20QuelQueSoitLeProduit) {
  // 21 bytes are 4 for the ident, 1 for the genre and 8 for each of the two ends.
  EXPECT_EQ(InfoType<TypeNetPrecisionDroit>()->FTailleStockee, 21);
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Presente;
  };
  // For each product one version below 20 and one from 20 on, so that a rule depending on the
  // product would fail one of the pairs.
  for (const TCas& C : {TCas{PQV_DORVAN, {19, 9}, false}, TCas{PQV_DORVAN, {20, 0, 0, 0}, true},
                        TCas{PQV_VELTRAC, {19}, false}, TCas{PQV_VELTRAC, {20, 0, 0, 0}, true}, TCas{PQV_KRT, {19, 9}, false},
                        TCas{PQV_KRT, {21}, true}, TCas{PQV_ZQ, {12}, false}, TCas{PQV_ZQ, {20, 0, 0, 0}, true}}) {
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TNetXi* Precisions = Base.Net().TrouverNetXi(u"PRECISIONDROIT");
    EXPECT_EQ(Precisions != nullptr, C.Presente);
    if (Precisions) {
      EXPECT_EQ(Precisions->ClasseObjet().NomClasse(), u"TNetPrecisionDroit");
      EXPECT_EQ(Precisions->GetTable(), Base.Xi().Table<TXiPrecisionDroit>());
    }
  }
}

// A teacher's right to delete a course, from its 21 bytes after the record's marker; then written
// back to the same stored record.
TEST_F(PrecisionsDroitStockees, UnePrecisionSeLitDeSesOctetsEtSEcritDeMeme) {
  TOctets O;
  O.Entier(CanariArticle).Entier(7).Octet(GPD_SuppressionCours);
  O.Octet(GPDP_Professeur).Zeros(3).Entier(cProfesseurPrecision);
  O.Octet(GPDS_Cours).Zeros(3).Entier(cCoursPrecision);
  // Checks the test's own bytes before they are read: 4 for the marker, then 4 + 1 + 8 + 8.
  ASSERT_EQ(O.FOctets.size(), 4u + 21u);
  const auto Formatter = essai::Lecteur(O.FOctets);
  TypePrecisionDroit Lu{};
  TRef<IErreur> Erreur;
  (Net().*&TNetXiLecturePrecisions::LireArticle)(Formatter.get(), Erreur, &Lu);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  // All 25 bytes must be consumed. Padding left unskipped after a genre would leave the position
  // short, and the next record would be read from the wrong place.
  EXPECT_EQ(essai::Position(*Formatter), static_cast<Int64>(O.FOctets.size()));
  const TXiPrecisionDroit& Table = *FBase.Xi().Table<TXiPrecisionDroit>();
  // The read also creates the article, so the checks below go through the table and not through
  // Lu. An unknown ident gives number 0.
  const Cardinal N = Table.NumeroDeIdent(7);
  ASSERT_NE(N, 0u);
  const TypePrecisionDroit P = Table.Lire(N);
  EXPECT_EQ(P.Genre, GPD_SuppressionCours);
  EXPECT_EQ(P.Pour.Genre, GPDP_Professeur);
  EXPECT_EQ(P.Pour.NumeroPour, Numero<TXiProfesseur>(cProfesseurPrecision));
  EXPECT_EQ(P.Sur.Genre, GPDS_Cours);
  EXPECT_EQ(P.Sur.NumeroSur, Numero<TXiCours>(cCoursPrecision));

  TypeNetPrecisionDroit Ecrit{};
  TRef<IErreur> ErreurEcriture;
  Net().ConvertirXiEnNet(P, Ecrit, ErreurEcriture, N, 0);
  EXPECT_FALSE(ErreurEcriture) << StringVersUtf8(MessagesErreur(ErreurEcriture.get()));
  EXPECT_EQ(Ecrit.Ident, 7u);
  EXPECT_EQ(Ecrit.NetPour.IdentPour, cProfesseurPrecision);
  EXPECT_EQ(Ecrit.NetSur.Genre, GPDS_Cours);
  EXPECT_EQ(Ecrit.NetSur.IdentSur, cCoursPrecision);
}

// Each end by its genre: the beneficiary found in the table of its genre or 0 without an error,
// a genre beyond the four an error; the object required in the table of its genre, a genre beyond
// the two giving 0 without an error.
TEST_F(PrecisionsDroitStockees, ChaqueBoutSelonSonGenre) {
  struct TCas {
    const char* Nom;
    TypeNetPrecisionDroit Stocke;
    Cardinal Pour, Sur;
    const char16_t* Erreur;  // nullptr: none
  };
  // The expected numbers are looked up in the fixture's base, and 0 stands for a reference that
  // was not resolved. The same unknown ident 999 is silent for a beneficiary but an error for a
  // room.
  const TCas Cas[] = {
      {"group copy, room", Stocke(GPDP_GroupeUtilisateur, cGroupePrecision, GPDS_Salle, cSallePrecision),
       Numero<TXiCopieGroupeUtilisateur>(cGroupePrecision), Numero<TXiSalle>(cSallePrecision), nullptr},
      {"user copy", Stocke(GPDP_Utilisateur, cUtilisateurPrecision, GPDS_Cours, cCoursPrecision), Numero<TXiCopieUtilisateur>(cUtilisateurPrecision),
       Numero<TXiCours>(cCoursPrecision), nullptr},
      {"unknown beneficiary", Stocke(GPDP_Utilisateur, 999, GPDS_Cours, cCoursPrecision), 0, Numero<TXiCours>(cCoursPrecision), nullptr},
      {"beneficiary genre 9", Stocke(9, cUtilisateurPrecision, GPDS_Cours, cCoursPrecision), 0, Numero<TXiCours>(cCoursPrecision),
       u"Valeur hors bornes TypeGenrePrecisionDroitPour (9)"},
      {"unknown room", Stocke(GPDP_Professeur, cProfesseurPrecision, GPDS_Salle, 999), Numero<TXiProfesseur>(cProfesseurPrecision), 0,
       u"Article inexistant TXiSalle - IDENT = 999"},
      {"no course", Stocke(GPDP_Professeur, cProfesseurPrecision, GPDS_Cours, 0), Numero<TXiProfesseur>(cProfesseurPrecision), 0,
       u"IDENT = 0"},
      {"object genre 5", Stocke(GPDP_Professeur, cProfesseurPrecision, 5, cCoursPrecision), Numero<TXiProfesseur>(cProfesseurPrecision), 0, nullptr},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TypePrecisionDroit X{};
    TRef<IErreur> Erreur;
    Net().ConvertirNetEnXi(C.Stocke, X, Erreur, 0);
    const String Tout = MessagesErreur(Erreur.get());
    EXPECT_EQ(static_cast<bool>(Erreur), C.Erreur != nullptr) << StringVersUtf8(Tout);
    if (C.Erreur) {
      // The expected text is searched for within the whole message, which may hold more than that.
      EXPECT_NE(Tout.find(C.Erreur), String::npos) << StringVersUtf8(Tout);
    }
    EXPECT_EQ(X.Pour.NumeroPour, C.Pour);
    EXPECT_EQ(X.Sur.NumeroSur, C.Sur);
  }
  // Writing turns the numbers back the same way: a beneficiary genre beyond the four is an error.
  TypePrecisionDroit X{};
  X.Pour = {static_cast<TypeGenrePrecisionDroitPour>(6), 1};
  X.Sur = {GPDS_Salle, Numero<TXiSalle>(cSallePrecision)};
  TypeNetPrecisionDroit N{};
  TRef<IErreur> Erreur;
  Net().ConvertirXiEnNet(X, N, Erreur, 1, 0);
  const String Tout = MessagesErreur(Erreur.get());
  EXPECT_NE(Tout.find(u"Valeur hors bornes TypeGenrePrecisionDroitPour (6)"), String::npos) << StringVersUtf8(Tout);
  // The faulty beneficiary is written as 0 and does not stop the other end, which still gets its
  // ident 50.
  EXPECT_EQ(N.NetPour.IdentPour, 0u);
  EXPECT_EQ(N.NetSur.IdentSur, cSallePrecision);
}

// A teacher's weekly room booking written to a base file and read again.
TEST_F(PrecisionsDroitStockees, UnePrecisionSeRelitDUneBaseFichier) {
  RecenserInstanciateurNet(u"PROFESSEUR",
                           [](TNetBaseDor* B) { return InstancierIdentsEssai<TXiProfesseur>(B, u"PROFESSEUR"); });
  RecenserInstanciateurNet(u"SALLE", [](TNetBaseDor* B) { return InstancierIdentsEssai<TXiSalle>(B, u"SALLE"); });
  const String Nom = FDossier.Fichier("precisions.vlt");
  Cardinal Ident = 0;
  {
    TBaseDorEssai Base;
    Base.Creer(Nom);
    TypePrecisionDroit P{};
    P.Genre = GPD_ReservationSalleHebdo;
    P.Pour = {GPDP_Professeur, Creer<TXiProfesseur>(cProfesseurPrecision, &Base)};
    P.Sur = {GPDS_Salle, Creer<TXiSalle>(cSallePrecision, &Base)};
    auto& Precisions = *Base.Xi().Table<TXiPrecisionDroit>();
    // Creer returns a number, so the article is read back for its ident, which is what finds it
    // again in the reopened base.
    Ident = Precisions.Lire(Precisions.Creer(P)).Ident;
    Base.Enregistrer();
  }
  TBaseDorEssai Relue;
  Relue.Ouvrir(Nom);
  const auto& Lues = *Relue.Xi().Table<TXiPrecisionDroit>();
  ASSERT_EQ(Lues.NombreArticles(), 1u);
  const TypePrecisionDroit L = Lues.Lire(Lues.NumeroDeIdent(Ident));
  EXPECT_EQ(L.Genre, GPD_ReservationSalleHebdo);
  EXPECT_EQ(L.Pour.Genre, GPDP_Professeur);
  EXPECT_EQ(L.Pour.NumeroPour, Numero<TXiProfesseur>(cProfesseurPrecision, &Relue));
  EXPECT_EQ(L.Sur.Genre, GPDS_Salle);
  EXPECT_EQ(L.Sur.NumeroSur, Numero<TXiSalle>(cSallePrecision, &Relue));
  // Without this check the comparison above would also pass if the room had been lost, as 0 equal
  // to 0.
  EXPECT_NE(L.Sur.NumeroSur, 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
