// The properties and single-user parameters on a single-file base: one command per change,
// replayed (the single-user passwords' commands carry the ciphered password and are
// confidential); the base identifier drawn from the random source, apart from the other live
// bases'.
#include <deque>

#include "AideCasParametres.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"

namespace qv {
namespace test {
namespace {

// Covers two parameter blocks, the properties and the single-user settings, partly through a base
// file and partly on bare objects that are given replay dictionaries directly. File tests follow
// one order: create, change, compare bytes, then reread and compare the replayed commands and
// values. The random source for base identifiers is static state of TParametresPropriete, shared
// by all its objects, so the fixture resets it after each test.
class ParametresProprieteMonoposteStockes : public StoreTest {
 protected:
  // Runs even when a failed assertion has ended the test early. Without it, a source that captures
  // a test's local variables could stay installed after they are gone.
  void TearDown() override { TParametresPropriete::DefinirSourceAleatoire({}); }
};

TEST_F(ParametresProprieteMonoposteStockes, ProprietesChaqueSetteurUneCommandeRejouee) {
  using P = TParametresPropriete;
  TParametresStockes<P> Base(u"PROP", [] { return CreerPossede<P>(); });
  Base.Creer(FDossier.Fichier("prop.vlt"));
  auto Relue = VerifierCasParametres<P>(Base, u"PROP",
                                        {{0, [](P& T) { T.SetIdentificateurBase(65534); }, {u""}},
                                         {1, [](P& T) { T.SetIdentProprietaire(17); }, {u""}},
                                         {3, [](P& T) { T.SetNomBase(u"Lycée du Parc"); }, {u""}},
                                         {5, [](P& T) { T.SetDateDerniereMAJSMS(45000.5); }, {u""}}});
  const P& R = Relue->Objet();
  EXPECT_EQ(R.GetIdentificateurBase(), 65534u);
  EXPECT_EQ(R.GetIdentProprietaire(), 17u);
  EXPECT_EQ(R.GetNomBase(), u"Lycée du Parc");
  EXPECT_EQ(R.GetDateDerniereMAJSMS(), 45000.5);

  // Taken after the recorded cases, so any difference below could come only from the three setters
  // that follow. They change the object in memory, as the CNIL date shows, but append nothing.
  const TBytes Avant = Base.Octets();
  Base.Changer([](P& T) {
    T.SetDateDerniereModification(45001);
    T.SetCarteIdentite(u"<carte/>");
    T.SetDateCNIL(45002);
  });
  EXPECT_EQ(Base.Octets(), Avant) << "no command for these";
  EXPECT_EQ(Base.Objet().GetDateCNIL(), 45002);
}

// Operations 4, 7 and 8 are still understood on replay, although the setters for these dates
// record no command. Operations 7 and 8 both write the CNIL date, so each call uses a different
// day to show that it took effect.
TEST_F(ParametresProprieteMonoposteStockes, ProprietesRejeuxQuatreSeptHuit) {
  TParametresPropriete T;
  T.InitialiserValeurs();
  const auto Date = [](TDateTime A) {
    TDictionnaireParametres D;
    D.Ajouter(u"", TParametresBase::CreerParametreDateTime(A, u""));
    return D;
  };
  T.Rejouer(4, Date(40000));
  EXPECT_EQ(T.GetDateDerniereModification(), 40000);
  T.Rejouer(7, Date(40001));
  EXPECT_EQ(T.GetDateCNIL(), 40001);
  T.Rejouer(8, Date(40002));
  EXPECT_EQ(T.GetDateCNIL(), 40002);
}

TEST_F(ParametresProprieteMonoposteStockes, IdentifiantTireAuHasardHorsDesAutresBases) {
  // The first object takes 1234. The second draws 1234, which the first still holds, then 65535,
  // which is not accepted, and settles on 42. Premiere must therefore stay alive while Seconde
  // draws.
  std::deque<uint16_t> Tirages{1234, 1234, 65535, 42};
  TParametresPropriete::DefinirSourceAleatoire([&](void* ATampon, size_t ALongueur) {
    // A draw asks for exactly the two bytes of a uint16_t. ASSERT_EQ is allowed here because the
    // lambda returns void, and a failure leaves only the lambda, not the test.
    ASSERT_EQ(ALongueur, 2u);
    *static_cast<uint16_t*>(ATampon) = Tirages.front();
    Tirages.pop_front();
  });
  TParametresPropriete Premiere, Seconde;
  Premiere.InitialiserValeurs();
  EXPECT_EQ(Premiere.GetIdentificateurBase(), 1234u);
  Seconde.InitialiserValeurs();
  EXPECT_EQ(Seconde.GetIdentificateurBase(), 42u) << "the other base's identifier and 65535 drawn again";
  // An empty queue proves that all four draws were used: one by the first object and three by the
  // second.
  EXPECT_TRUE(Tirages.empty());

  // The scripted source must be removed before another draw, since calling front() on the emptied
  // queue would be undefined. The next identifier cannot be predicted, so only its upper bound is
  // checked.
  TParametresPropriete::DefinirSourceAleatoire({});
  TParametresPropriete Systeme;
  Systeme.InitialiserValeurs();
  EXPECT_LE(Systeme.GetIdentificateurBase(), 65534u);
}

TEST_F(ParametresProprieteMonoposteStockes, MotsDePasseEnregistresConfidentielsEtRejoues) {
  using P = TParametresMonoposte;
  TParametresStockes<P> Base(u"MON", [] { return CreerPossede<P>(); });
  Base.Creer(FDossier.Fichier("mon.vlt"));
  TypeMotDePasseCrypte Mode1, Mode2;
  Mode1.SetValeurMajuscules(u"secret");
  Mode2.SetValeurMajuscules(u"autre");
  const TBytes Cree = Base.Octets();
  // Three calls but two commands: modes 1 and 2 are recorded as operations 0 and 1, while the call
  // for mode 3 leaves no command, as the reread list below confirms.
  Base.Changer([&](P& M) {
    M.SetMotDePasseMode(Mode1, 1);
    M.SetMotDePasseMode(Mode2, 2);
    M.SetMotDePasseMode(Mode2, 3);
  });
  const TBytes Ecrit = Base.Octets();
  ASSERT_NE(Ecrit, Cree);
  Base.Changer([&](P& M) { M.SetMotDePasseMode(Mode1, 1); });
  EXPECT_EQ(Base.Octets(), Ecrit) << "an equal password records nothing";

  // The base file holds each password as its 56 hexadecimal digits.
  for (const TypeMotDePasseCrypte* M : {&Mode1, &Mode2}) {
    const String Hexa = M->EnHexa();
    ASSERT_EQ(Hexa.size(), 56u);
    const std::string Utf8 = StringVersUtf8(Hexa);
    // The same digits as raw two-byte units in memory order. Both encodings are searched for, so
    // the test does not depend on which one the file uses for text.
    const TBytes Utf16(reinterpret_cast<const Byte*>(Hexa.data()), reinterpret_cast<const Byte*>(Hexa.data() + Hexa.size()));
    const bool EnUtf8 = std::search(Ecrit.begin(), Ecrit.end(), Utf8.begin(), Utf8.end()) != Ecrit.end();
    const bool EnUtf16 = std::search(Ecrit.begin(), Ecrit.end(), Utf16.begin(), Utf16.end()) != Ecrit.end();
    EXPECT_TRUE(EnUtf8 || EnUtf16);
  }

  // The commands are confidential: the notifier sends them to administrators' connections only.
  for (Integer Operation : {0, 1}) {
    // Confidentiality depends on the block and operation the command names, so a command built
    // directly, without changing the base, is enough to check it.
    TCommandeModificationPossedee Commande(
        Construire<TCommandeModificationParametreBase>(false, Base.Net().FDonnee, u"MON", Operation));
    EXPECT_TRUE(Commande->EstReserveeAdministrateurs()) << Operation;
  }

  auto Relue = Base.Relire();
  EXPECT_EQ(Relue->Commandes(), (std::vector<TCommandeRejouee>{{u"MON", 0, {u""}}, {u"MON", 1, {u""}}}));
  // Read back from the commands alone: the blocks were written when the base was made.
  EXPECT_EQ(Relue->Objet().GetMotDePasseMode(1), Mode1);
  EXPECT_EQ(Relue->Objet().GetMotDePasseMode(2), Mode2);
  // Rereading must leave the file as it was; a replay that recorded its own commands would make it
  // grow each time it is opened.
  EXPECT_EQ(Base.Octets(), Ecrit);
}

TEST(ParametresMonoposte, RejeuMotDePasseRefuseHorsDeSesChiffres) {
  TParametresMonoposte M;
  M.InitialiserValeurs();
  const TypeMotDePasseCrypte Avant = M.GetMotDePasseMode(1);
  TypeMotDePasseCrypte Secret;
  Secret.SetValeurMajuscules(u"secret");
  const String Hexa = Secret.EnHexa();
  // Four ways to be wrong: 55 digits, 57 digits, the right length with a Z in first place, and no
  // text at all. Each must raise before the password held for mode 1 is replaced.
  for (const String& Faux : {String(Hexa, 0, 55), Hexa + u"0", String(u"Z") + String(Hexa, 1), String()}) {
    TDictionnaireParametres D;
    D.Ajouter(u"", TParametresBase::CreerParametreString(Faux, u""));
    EXPECT_THROW(M.Rejouer(TParametresMonoposte::cOperationMotDePasseMode1, D), EConvertError) << StringVersUtf8(Faux);
    EXPECT_EQ(M.GetMotDePasseMode(1), Avant);
  }
  TDictionnaireParametres D;
  D.Ajouter(u"", TParametresBase::CreerParametreString(Hexa, u""));
  // The intact digits are accepted, and they go to mode 2 only: mode 1 keeps its earlier password,
  // so the two operations do not share a target.
  M.Rejouer(TParametresMonoposte::cOperationMotDePasseMode2, D);
  EXPECT_EQ(M.GetMotDePasseMode(2), Secret);
  EXPECT_EQ(M.GetMotDePasseMode(1), Avant);
}

TEST(ParametresMonoposte, ValeursParDefautEtModesHorsBornes) {
  TParametresMonoposte M;
  M.InitialiserValeurs();
  TypeMotDePasseCrypte Vide;
  Vide.SetValeurMajuscules(u"");
  EXPECT_TRUE(M.GetMotDePasseMode(1).Egal(Vide));
  EXPECT_TRUE(M.GetMotDePasseMode(2).Egal(Vide));
  // Access and feature modes count from 0 here, whereas the passwords are read with modes 1 and 2.
  // Mode 0 starts with most rights granted and mode 1 with none.
  EXPECT_EQ(M.GetAccesMode(0), (TypeAccesMonoposte{{true, true, true, true, true, true, true, false, false}, 0, 1, {true, false}}));
  EXPECT_EQ(M.GetAccesMode(1), (TypeAccesMonoposte{{}, 0, 1, {}}));
  EXPECT_EQ(M.GetAccesParDefaut(),
            (TypeAccesMonoposte{{true, true, true, true, true, true, true, true, false}, 0, 1, {true, true}}));
  EXPECT_EQ(M.GetFonctionnalitesMode(0),
            (TypeFonctionnalitesMonoposte{{true, true, true, true, true, true, true, true, true}, 0, 1, {true, true, true, false, true}}));
  EXPECT_EQ(M.GetFonctionnalitesMode(1), (TypeFonctionnalitesMonoposte{{}, 0, 1, {}}));

  TypeAccesMonoposte Acces{};
  // The setter takes mode 2 without raising, while both getters raise ERangeError for a mode
  // outside their range. A caller learns of a wrong mode on reading, not on writing.
  M.SetAccesMode(2, Acces);
  EXPECT_THROW(M.GetAccesMode(2), ERangeError);
  EXPECT_THROW(M.GetMotDePasseMode(3), ERangeError);
  M.SetAccesMode(1, Acces);
  EXPECT_EQ(M.GetAccesMode(1), Acces);
  EXPECT_FALSE(M.EstOperationConfidentielle(2));
}

}  // namespace
}  // namespace test
}  // namespace qv
