// The modification orders of the users base: their bytes, their reading on a copy with the
// references turned into the receiver's numbers, and what a reader refuses.
#include "users/OrdresModificationBaseUtilisateurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/Initialisation.h"
#include "core/ordres/TransportOrdresReseau.h"
#include "core/serial/FSModeRequete.h"
#include "store/NotificationsReseau.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "tests/users/AideCreationAvecIdent.h"
#include "common/TableCP_DozeZod.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {
namespace {

using essai::CreerAvecIdent;

using essai::Chaine;
using essai::Concatener;
using essai::Octets;

// Sends modification orders from one users base to another and checks both the exact bytes and the
// record read back. An article's number is local to its base, so references to other articles
// travel as idents and the reader turns them back into its own numbers. Writing and reading both
// find their base through the one registered process store, so that store must point at the
// sender's base before a write and at the receiver's before a read. The last test damages good
// requests at computed offsets and expects the reader to throw. The expected integers are built
// here as four bytes, the low one first.
TBytes U32(Cardinal AValeur) {
  // 900 is 0x384, so it gives 84 03 00 00.
  return Octets({static_cast<int>(AValeur & 0xFF), static_cast<int>((AValeur >> 8) & 0xFF),
                 static_cast<int>((AValeur >> 16) & 0xFF), static_cast<int>(AValeur >> 24)});
}

// The hexadecimal digits of the bytes APremier, APremier + 1... (ANombre of them).
std::string HexaSuite(int APremier, int ANombre) {
  static constexpr char Chiffres[] = "0123456789ABCDEF";
  std::string R;
  for (int I = 0; I < ANombre; ++I) {
    // The mask wraps the value at 256. HexaSuite(0xA0, 28) runs from A0 to BB and gives 56 digits.
    const int O = (APremier + I) & 0xFF;
    R += Chiffres[O >> 4];
    R += Chiffres[O & 15];
  }
  return R;
}

// A users-base store that only gives its base: the one the test says is this process's.
class TBaseProcessusEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  QV_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)
 public:
  TBaseProcessusEssai() : TObjetInterfacable(true) {}
  TBaseXiUtilisateurs* GetBaseXi() override { return FBase; }
  // Not owned: it names one of the fixture's two bases and stays null until Ecrire or Lire sets
  // it.
  TBaseXiUtilisateurs* FBase = nullptr;
};

// The sender's base and the receiver's, whose articles of the same idents have other numbers.
class OrdresModificationBaseUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    // The orders must be declared before any read, since Lire gets the object's class from the
    // name in the bytes.
    DeclarerOrdresModificationBaseUtilisateurs();
    FProcessus = Creer<TBaseProcessusEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, TRef<IInterface>(FProcessus.get()));
    // The receiver holds other articles first: ident 2 of each table has number 2 there, 1 here.
    Remplir(*FRecepteur, 9);
    // Ident 9 must go in first. With ident 2 first, that article would have number 1 in both
    // bases, and a number copied without conversion would pass for a converted one.
    Remplir(*FRecepteur, 2);
    Remplir(*FEmetteur, 2);
  }
  // The dictionary is shared by the whole process, so the entry is taken out before the fixture's
  // objects go.
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID); }

  // One article of ident AIdent in each of the four tables an order can name.
  static void Remplir(TBaseXiUtilisateurs& ABase, Cardinal AIdent) {
    // The ident ends each name, login and address, so idents 9 and 2 can live in the same table
    // without sharing one.
    const String Suffixe = IntToStr(static_cast<Integer>(AIdent));
    TypeDozeZod D{};
    D.Ident = AIdent;
    D.Email = u"compte" + Suffixe;
    CreerAvecIdent(*ABase.TableDozeZod(), &D);
    TypeProfilServeur P{};
    P.Ident = AIdent;
    P.Nom = u"profil" + Suffixe;
    P.PortTcpEcoute = Suffixe;
    CreerAvecIdent(*ABase.TableProfilsServeur(), &P);
    TypeGroupeUtilisateurs G{};
    G.Ident = AIdent;
    G.Nom = u"groupe" + Suffixe;
    CreerAvecIdent(*ABase.TableGroupesUtilisateurs(), &G);
    TypeUtilisateur U{};
    U.Ident = AIdent;
    U.NomUtilisateur = u"utilisateur" + Suffixe;
    U.LoginUtilisateur.SetValeur(u"L" + Suffixe);
    CreerAvecIdent(*ABase.TableUtilisateurs(), &U);
  }

  // The request bytes of AOrdre written in the sender's process.
  TBytes Ecrire(TOrdreReseau* AOrdre) {
    // Set before the write, because the references are looked up in this base to find the idents
    // to send.
    FProcessus->FBase = FEmetteur.get();
    return TTransportOrdresReseau::EcrireRequete(AOrdre);
  }
  // The order read from ARequete in the receiver's process, found by its name.
  template <class TOrdre>
  std::unique_ptr<TOrdre, TLibererOrdre> Lire(const TBytes& ARequete) {
    // From here the idents in the request are looked up in the receiver's base, which gives its
    // own numbers.
    FProcessus->FBase = FRecepteur.get();
    auto Lecteur = essai::Lecteur(ARequete);
    TObjetPossede Objet = Lecteur->LireObjet(&TFSModeRequete::Instance());
    auto* Ordre = dynamic_cast<TOrdre*>(Objet.get());
    EXPECT_NE(Ordre, nullptr);
    // Ownership passes to the returned pointer only when the class is the expected one. Otherwise
    // Objet still holds the object and frees it, and the caller gets null.
    if (Ordre) Objet.release();
    // The read must stop exactly at the end of the request: a field too many or too few on either
    // side shows here.
    EXPECT_EQ(Lecteur->GetFlux()->GetPosition(), static_cast<Int64>(ARequete.size()));
    return std::unique_ptr<TOrdre, TLibererOrdre>(Ordre);
  }

  std::unique_ptr<TBaseXiUtilisateurs> FEmetteur = TBaseXi::Creer<TBaseXiUtilisateurs>(0, true);
  std::unique_ptr<TBaseXiUtilisateurs> FRecepteur = TBaseXi::Creer<TBaseXiUtilisateurs>(0, false);
  // Declared after the two bases, so this reference is dropped before the bases that its raw
  // pointer may name.
  TRef<TBaseProcessusEssai> FProcessus;
};

// AIdent is given apart from the record, whose own Ident field is sent too: a creation or a
// modification therefore carries the ident twice, once in the heading and once in the record.
template <class TOrdre, class TEnregistrement>
std::unique_ptr<TOrdre, TLibererOrdre> NouvelOrdre(const TEnregistrement& AEnregistrement, Cardinal AIdent,
                                                   TypeGenreModif AGenre) {
  return std::unique_ptr<TOrdre, TLibererOrdre>(
      Construire<TOrdre>(TRef<IInterlocuteur>(), AEnregistrement, AIdent, AGenre));
}

// The meta-information name (upper case), the command's synchronous flag (False), the kind and the ident.
TBytes Debut(const char* AClasse, Cardinal AGenre, Cardinal AIdent) {
  // After the class name come 1 + 4 + 4 bytes. RequetesRefusees counts its offsets from this
  // layout.
  return Concatener({Chaine(AClasse), Octets({0}), U32(AGenre), U32(AIdent)});
}

TEST_F(OrdresModificationBaseUtilisateurs, UtilisateurOctetsEtLectureChezLeRecepteur) {
  TypeUtilisateur U{};
  U.Ident = 7;
  U.GenreUtilisateur = GU_Standard;
  U.NomUtilisateur = u"Ana";
  // Every byte gets a different value, 00 to 43 in hexadecimal, so a shifted or swapped byte
  // changes the 136 digits expected below.
  for (Integer I = 0; I < 68; ++I) U.LoginUtilisateur.FValeurCryptee[static_cast<size_t>(I)] = static_cast<Byte>(I);
  for (Integer I = 0; I < 28; ++I) U.MotDePasse.FValeurCryptee[static_cast<size_t>(I)] = static_cast<Byte>(0xA0 + I);
  U.MDPModifiable = true;
  U.AdminPotentiel = false;
  U.Email = u"a@b";
  // Set to true so that the false read at the other end proves the mark was left out of the
  // request.
  U.Synchronise = true;
  U.NumeroDozeZod = 1;  // ident 2 in the sender's base
  const auto Ordre = NouvelOrdre<TOrdreModificationUtilisateur>(U, 7, GM_Modification);
  const TBytes Requete = Ecrire(Ordre.get());
  // The encrypted login and password travel as text, two hexadecimal digits a byte. The last word
  // is 2, the ident of the referenced account, and not the number 1 held in the record.
  EXPECT_OCTETS(Concatener({Debut("TORDREMODIFICATIONUTILISATEUR", 1, 7), U32(7), Chaine("Ana"),
                            Chaine(HexaSuite(0, 68).c_str()), Chaine(HexaSuite(0xA0, 28).c_str()), Octets({1, 0}),
                            U32(4), Chaine("a@b"), Chaine(""), U32(2)}),
                Requete);

  const auto Lu = Lire<TOrdreModificationUtilisateur>(Requete);
  ASSERT_TRUE(Lu);
  EXPECT_EQ(Lu->GetGenreModif(), GM_Modification);
  EXPECT_EQ(Lu->GetIdent(), 7u);
  // Starting from the record sent and changing two fields makes the comparison cover every other
  // field as well.
  TypeUtilisateur Attendu = U;
  Attendu.Synchronise = false;  // does not travel
  Attendu.NumeroDozeZod = 2;    // ident 2 in the receiver's base
  EXPECT_TRUE(Lu->GetUtilisateur() == Attendu);
}

TEST_F(OrdresModificationBaseUtilisateurs, GroupeSansCompteDozeZodNiMarque) {
  TypeGroupeUtilisateurs G{};
  G.Ident = 5;
  G.Nom = u"Profs";
  G.Autorisations = GA_ModifRestreinte;
  G.Droits = Octets({0x81, 0x02});
  G.DeconnexionAuto = true;
  G.DelaiDeconnexion = 900;
  G.Synchronise = true;
  // A valid reference in the sender's base, so the 0 read later comes from the order leaving it
  // out and not from a failed lookup.
  G.NumeroDozeZod = 1;
  const auto Ordre = NouvelOrdre<TOrdreModificationGroupeUtilisateurs>(G, 5, GM_Creation);
  const TBytes Requete =
      Ecrire(Ordre.get());
  // The first 2 is the authorisations and the second is the count of the rights bytes that follow.
  // The request ends with the delay, so neither the mark nor the account has a place in it.
  EXPECT_OCTETS(Concatener({Debut("TORDREMODIFICATIONGROUPEUTILISATEURS", 0, 5), U32(5), Chaine("Profs"), U32(2),
                            U32(2), Octets({0x81, 0x02, 1}), U32(900)}),
                Requete);

  const auto Lu = Lire<TOrdreModificationGroupeUtilisateurs>(Requete);
  ASSERT_TRUE(Lu);
  TypeGroupeUtilisateurs Attendu = G;
  Attendu.Synchronise = false;
  Attendu.NumeroDozeZod = 0;
  EXPECT_TRUE(Lu->GetGroupe() == Attendu);
}

TEST_F(OrdresModificationBaseUtilisateurs, AffectationParIdentsProfilGroupeUtilisateur) {
  TypeAffectationUtilisateur A{};
  A.Ident = 3;
  A.NumeroProfilServeur = 1;
  A.NumeroGroupeUtilisateurs = 1;
  A.NumeroUtilisateur = 1;
  A.Synchronise = true;
  // An unknown number travels as ident 0 and is read as 0.
  TypeAffectationUtilisateur Inconnue = A;
  // The sender's base holds a single user, with number 1, so 40 names nobody.
  Inconnue.NumeroUtilisateur = 40;
  const auto Ordre = NouvelOrdre<TOrdreModificationAffectationUtilisateur>(A, 3, GM_Creation);
  const auto OrdreInconnu = NouvelOrdre<TOrdreModificationAffectationUtilisateur>(Inconnue, 3, GM_Creation);
  const TBytes Requete =
      Ecrire(Ordre.get());
  const TBytes RequeteInconnue =
      Ecrire(OrdreInconnu.get());
  // The three references follow the record's ident in the order profile, group, user. Each was
  // number 1 and is sent as ident 2.
  EXPECT_OCTETS(Concatener({Debut("TORDREMODIFICATIONAFFECTATIONUTILISATEUR", 0, 3), U32(3), U32(2), U32(2), U32(2)}),
                Requete);
  EXPECT_OCTETS(
      Concatener({Debut("TORDREMODIFICATIONAFFECTATIONUTILISATEUR", 0, 3), U32(3), U32(2), U32(2), U32(0)}),
      RequeteInconnue);

  const auto Lu = Lire<TOrdreModificationAffectationUtilisateur>(Requete);
  ASSERT_TRUE(Lu);
  EXPECT_EQ(Lu->GetAffectation().Ident, 3u);
  EXPECT_EQ(Lu->GetAffectation().NumeroProfilServeur, 2u);
  EXPECT_EQ(Lu->GetAffectation().NumeroGroupeUtilisateurs, 2u);
  EXPECT_EQ(Lu->GetAffectation().NumeroUtilisateur, 2u);
  EXPECT_FALSE(Lu->GetAffectation().Synchronise);
  // Ident 0 becomes number 0 and the read succeeds: an unknown reference is lost without making
  // the order fail.
  EXPECT_EQ(Lire<TOrdreModificationAffectationUtilisateur>(RequeteInconnue)->GetAffectation().NumeroUtilisateur, 0u);
}

TEST_F(OrdresModificationBaseUtilisateurs, ProfilAvecAdresseEtEtat) {
  TypeProfilServeur P{};
  P.Ident = 4;
  P.Nom = u"Principal";
  P.PortTcpEcoute = u"8085";
  P.BaseAssociee = u"base.vlt";
  P.PosteHote = u"hote";
  P.AdresseHote.Famille = 2;
  P.AdresseHote.Port = 0x1F90;
  // Sent low byte first, this value gives 7F 00 00 01, and the port 0x1F90 gives 90 1F.
  P.AdresseHote.Adresse = 0x0100007F;
  P.Charge = true;
  P.EnService = false;
  P.Iconifier = true;
  P.DemarrerEnService = true;
  // As a double, 1.5 is 3FF8000000000000 in hexadecimal, hence six zero bytes and then F8 3F at
  // the end of the request.
  P.HeureActivation = 1.5;
  P.Synchronise = true;
  const auto Ordre = NouvelOrdre<TOrdreModificationProfilServeur>(P, 4, GM_Modification);
  const TBytes Requete = Ecrire(Ordre.get());
  EXPECT_OCTETS(Concatener({Debut("TORDREMODIFICATIONPROFILSERVEUR", 1, 4), U32(4), Chaine("Principal"), Chaine("8085"),
                            Chaine("base.vlt"), Chaine("hote"), Octets({0x7F, 0, 0, 1, 0x90, 0x1F, 1, 0, 1, 1}),
                            Octets({0, 0, 0, 0, 0, 0, 0xF8, 0x3F})}),
                Requete);

  const auto Lu = Lire<TOrdreModificationProfilServeur>(Requete);
  ASSERT_TRUE(Lu);
  TypeProfilServeur Attendu = P;
  Attendu.AdresseHote.Famille = 0;  // does not travel
  Attendu.Synchronise = false;
  EXPECT_TRUE(Lu->GetProfil() == Attendu);
}

// A deletion carries the kind and the ident alone, whatever the record holds.
TEST_F(OrdresModificationBaseUtilisateurs, SuppressionSansEnregistrement) {
  TypeUtilisateur U{};
  U.Ident = 7;
  U.NomUtilisateur = u"Ana";
  const auto Ordre = NouvelOrdre<TOrdreModificationUtilisateur>(U, 7, GM_Suppression);
  const TBytes Requete = Ecrire(Ordre.get());
  // The request stops after the heading: the name "Ana" set above is not in it, and the order read
  // has an empty record.
  EXPECT_OCTETS(Debut("TORDREMODIFICATIONUTILISATEUR", 2, 7), Requete);
  const auto Lu = Lire<TOrdreModificationUtilisateur>(Requete);
  ASSERT_TRUE(Lu);
  EXPECT_EQ(Lu->GetGenreModif(), GM_Suppression);
  EXPECT_TRUE(Lu->GetUtilisateur().NomUtilisateur.empty());
}

// A kind, an enumeration or a hexadecimal form out of its values, and a request cut short, are
// refused.
TEST_F(OrdresModificationBaseUtilisateurs, RequetesRefusees) {
  TypeGroupeUtilisateurs G{};
  G.Ident = 5;
  const auto Ordre = NouvelOrdre<TOrdreModificationGroupeUtilisateurs>(G, 5, GM_Creation);
  const TBytes Bonne = Ecrire(Ordre.get());
  // The kind comes right after the class name and the one-byte synchronous flag.
  const size_t DebutGenre = Chaine("TORDREMODIFICATIONGROUPEUTILISATEURS").size() + 1;
  // Skips the kind and the ident (8 bytes), the group's ident (4) and the count of its empty name
  // (4).
  const size_t Autorisations = DebutGenre + 8 + 4 + 4;
  // Hides the fixture's Lire: these cases need only the exception, and the object read, if any, is
  // dropped at once.
  const auto Lire = [&](const TBytes& AOctets) {
    FProcessus->FBase = FRecepteur.get();
    essai::Lecteur(AOctets)->LireObjet(&TFSModeRequete::Instance());
  };
  TBytes Genre = Bonne;
  // The kinds seen in these orders are 0, 1 and 2 for creation, modification and deletion, so 3 is
  // just past the last.
  Genre[DebutGenre] = 3;
  EXPECT_THROW(Lire(Genre), EReadError);
  TBytes Enumeration = Bonne;
  Enumeration[Autorisations] = 4;
  EXPECT_THROW(Lire(Enumeration), EReadError);
  TBytes Droits = Bonne;  // a count of rights the rest cannot hold
  // Four bytes past the authorisations is the count of rights, and three more is its high byte.
  // The count goes from 0 to 0x7F000000, which must be refused against the bytes left.
  Droits[Autorisations + 4 + 3] = 0x7F;
  EXPECT_THROW(Lire(Droits), EReadError);
  // One byte short: the cut falls in the delay, the last field of the request.
  EXPECT_THROW(Lire(TBytes(Bonne.begin(), Bonne.end() - 1)), EReadError);

  TypeUtilisateur U{};
  const auto OrdreU = NouvelOrdre<TOrdreModificationUtilisateur>(U, 1, GM_Creation);
  TBytes Login = Ecrire(OrdreU.get());
  // After the flag come the kind and ident (8), the user's ident (4), the count of the empty name
  // (4) and the count of the login's digits (4), which leads to the first digit.
  const size_t DebutLogin = Chaine("TORDREMODIFICATIONUTILISATEUR").size() + 1 + 8 + 4 + 4 + 4;
  Login[DebutLogin] = 'G';
  // The length is still right and only a digit is wrong, so the error comes from the hexadecimal
  // conversion and not from the stream.
  EXPECT_THROW(Lire(Login), EConvertError);
}

}  // namespace
}  // namespace qv
