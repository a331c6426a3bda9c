// The users-base file: the current format written and read back, its checks, the older format,
// the profiles' state block and the reference conversions of stored tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/ChiffrementChaine.h"
#include "store/ConversionsReferences.h"
#include "store/InitialisationStore.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/users/AideBaseUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/NetFormatterBaseUtilisateurs.h"
#include "users/NetFormatterBaseUtilisateursAncienne.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {
namespace {

// Records what the stored base hands to the interventions; the default rights are four 0xFF,
// a conversion of rights appends 0xEE, a converted profile's base gets a '*'.
class TInterventionsEssaiFichier : public TInterventionsBaseUtilisateurs {
 public:
  void GetDroitsParDefaut(TBytes& ADroits) override { ADroits = TBytes(4, 0xFF); }
  // Appends where GetDroitsParDefaut replaces, so the bytes of a group tell which path it took:
  // stored rights {2} become {2, 0xEE} when converted and four 0xFF when defaulted.
  void ConvertirDroitsGroupe(const TypeVersion& AVersion, TBytes& ADroits) override {
    ADroits.push_back(0xEE);
    FJournal.push_back("droits " + StringVersUtf8(VersionEnChaine(AVersion, u".")));
  }
  // The suffix accumulates, so an expected "Base*" proves that the profile was converted exactly
  // once.
  void ConvertirProfilServeur(const TypeVersion& AVersion, TypeProfilServeur& AProfil) override {
    AProfil.BaseAssociee += u"*";
    FJournal.push_back("profil " + StringVersUtf8(VersionEnChaine(AVersion, u".")));
  }
  void ApresLectureBase(const TypeVersion& AVersion) override {
    FJournal.push_back("apres " + StringVersUtf8(VersionEnChaine(AVersion, u".")));
  }
  // Entries in call order. The tests compare the whole list, or its front and back, so a new kind
  // of entry changes their expectations.
  std::vector<std::string> FJournal;
};

// Gives an empty vector when the file cannot be opened, so callers check the size before taking
// iterators at fixed offsets.
TBytes LireOctetsFichierUTI(const String& ANom) {
  std::ifstream F(StringVersUtf8(ANom), std::ios::binary);
  return TBytes(std::istreambuf_iterator<char>(F), {});
}

// The truncation matters because tests rewrite the same name with files of different lengths; a
// longer earlier file would otherwise leave its tail. The stream closes on return, so the bytes
// are in the file before a test opens it.
void EcrireOctetsFichierUTI(const String& ANom, const TBytes& AOctets) {
  std::ofstream F(StringVersUtf8(ANom), std::ios::binary | std::ios::trunc);
  F.write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
}

// Every message of a result and of the results under it.
std::string MessagesUTI(IResultat* AResultat) {
  // No result gives an empty text, which the tests take as "no error".
  if (!AResultat) return {};
  std::string R = StringVersUtf8(AResultat->GetMessage());
  // Depth first, with the levels flattened: a result "A" over "B" and "C" gives "A | B | C". The
  // expected messages with " | " depend on this order.
  for (const TRef<IResultat>& Enfant : AResultat->GetResultats()) R += " | " + MessagesUTI(Enfant.get());
  return R;
}

// An EResultat carries a tree of results, which says more than what(); what() serves for the other
// exceptions and for a tree whose text is empty.
std::string MessagesExceptionUTI(const std::exception& E) {
  if (const auto* X = dynamic_cast<const EResultat*>(&E))
    if (std::string R = MessagesUTI(const_cast<EResultat*>(X)->GetResultat().get()); !R.empty()) return R;
  return E.what();
}

// Expected bytes, little-endian.
struct TOctetsUTI {
  // The bytes built so far. The methods below append to it and return the object, so that a record
  // reads as one chain of calls.
  TBytes F;
  TOctetsUTI& Octet(Byte V) { F.push_back(V); return *this; }
  // Low byte first: 341 is 0x0155 and gives 55 01.
  TOctetsUTI& Mot(Word V) { return Octet(static_cast<Byte>(V)).Octet(static_cast<Byte>(V >> 8)); }
  // Four bytes whatever the value, low byte first: 900 is 0x384 and gives 84 03 00 00.
  TOctetsUTI& Entier(Cardinal V) {
    for (int I = 0; I < 4; ++I) Octet(static_cast<Byte>(V >> (8 * I)));
    return *this;
  }
  TOctetsUTI& Zeros(size_t N) { F.insert(F.end(), N, 0); return *this; }
  TOctetsUTI& Brut(const TBytes& V) { F.insert(F.end(), V.begin(), V.end()); return *this; }
  TOctetsUTI& Ascii(const std::string& S) { F.insert(F.end(), S.begin(), S.end()); return *this; }
  // A formatter string: its byte count then UTF-8.
  TOctetsUTI& Chaine(const String& S) {
    // The count is taken after the conversion because it counts UTF-8 bytes, not characters:
    // "Lycée" has five characters but is written as 6 followed by six bytes.
    const std::string U = StringVersUtf8(S);
    return Entier(static_cast<Cardinal>(U.size())).Ascii(U);
  }
  // The content is built apart in its own object since its byte size has to be written in front of
  // it.
  TOctetsUTI& Section(const TOctetsUTI& AContenu) { return Entier(static_cast<Cardinal>(AContenu.F.size())).Brut(AContenu.F); }
};

// Written before each record by CorpsTableUTI. The byte-for-byte comparison holds as long as the
// writer of the base puts this same value there.
constexpr Cardinal CanariEssaiUTI = 0x69547241;

// A whole current-format file: headers with that version and identifier (40 bytes), an empty
// PARAM section, then each (name, class, table body).
struct TDonneeEssaiUTI {
  // The table's name in the file, followed by the name of its stored class; both are written as
  // counted strings before the body.
  const char16_t* Nom;
  const char16_t* Classe;
  TOctetsUTI Corps;
};
// AVersion must give four numbers and AApplication at most 255 characters, or every later offset
// moves. The fixed part then lays out as: name length at 4, name from 5 to 259, version from 260
// to 275, number of tables at 276, identifier from 280 to 319. Tests that patch or compare a file
// rely on these offsets.
TBytes FichierCourantUTI(const std::string& AApplication, std::initializer_list<Cardinal> AVersion,
                         const TBytes& AIdentifiant, const std::vector<TDonneeEssaiUTI>& ADonnees) {
  TOctetsUTI O;
  O.Mot(341).Octet(1).Octet(1).Octet(static_cast<Byte>(AApplication.size())).Ascii(AApplication);
  // Pads the name field to 255 bytes: "VELTRAC" takes 7 and is followed by 248 zeros.
  O.Zeros(255 - AApplication.size());
  for (Cardinal N : AVersion) O.Entier(N);
  O.Entier(static_cast<Cardinal>(ADonnees.size())).Brut(AIdentifiant);
  // The zero is the size of the section's content, in the place where Section writes it for a
  // table.
  O.Chaine(u"PARAM").Entier(0);
  // Tables go out in the order of the list, and the comparison with a written file depends on it:
  // accounts, profiles, users, groups, assignments.
  for (const TDonneeEssaiUTI& D : ADonnees) O.Chaine(u"DATA").Chaine(D.Nom).Chaine(D.Classe).Section(D.Corps);
  return O.F;
}

// A table body: the ident counter, the count, then each record after its canary.
TOctetsUTI CorpsTableUTI(Cardinal ACompteur, const std::vector<TOctetsUTI>& AEnregistrements) {
  TOctetsUTI O;
  O.Entier(ACompteur).Entier(static_cast<Cardinal>(AEnregistrements.size()));
  // The canary belongs to the record, not to the table, so an empty table is eight bytes long.
  for (const TOctetsUTI& E : AEnregistrements) O.Entier(CanariEssaiUTI).Brut(E.F);
  return O;
}

// The raw ciphered bytes, without a count. An account's password is stored this way, while a
// user's login and password are stored as hexadecimal text through EnHexa.
TBytes OctetsDe(const TypeMotDePasseCrypte& AValeur) { return TBytes(AValeur.FValeurCryptee.begin(), AValeur.FValeurCryptee.end()); }

// ---------------------------------------------------------------------------------------------
// Older files

void PoserEntier(TBytes& R, size_t ADecalage, Cardinal V) {
  for (int I = 0; I < 4; ++I) R[ADecalage + I] = static_cast<Byte>(V >> (8 * I));
}
// ADecalage is the place of the length byte, the characters start one further. "Principal" at 4
// puts 9 at 4 and the letters from 5 to 13. No terminator is written and the rest of the field is
// left as it was, so the length byte alone bounds the text.
void PoserAnsi(TBytes& R, size_t ADecalage, const std::string& S) {
  R[ADecalage] = static_cast<Byte>(S.size());
  std::copy(S.begin(), S.end(), R.begin() + static_cast<std::ptrdiff_t>(ADecalage) + 1);
}
// The first byte counts characters, the second is left alone, and the characters start at +2 with
// two bytes each, low byte first. "2011" at 70 puts 4 at 70 and its digits from 72 to 79.
void PoserUnicode(TBytes& R, size_t ADecalage, const String& S) {
  R[ADecalage] = static_cast<Byte>(S.size());
  for (size_t I = 0; I < S.size(); ++I) {
    R[ADecalage + 2 + 2 * I] = static_cast<Byte>(S[I]);
    R[ADecalage + 3 + 2 * I] = static_cast<Byte>(S[I] >> 8);
  }
}
// The older ciphered form of a text: a seed then its ANSI characters, over ATaille bytes.
void PoserAncienChiffre(TBytes& R, size_t ADecalage, const std::string& S, Integer ATaille) {
  Chiffrer(S.data(), static_cast<Integer>(S.size()), R.data() + ADecalage, true, ATaille);
}

// A profile "Principal", port 2011, base "Base", host "POSTE1" at 127.0.0.1 (family 2), both
// flags set, in the layout of AVersion.
TBytes ProfilAncienUTI(Cardinal AVersion, Cardinal AIdent) {
  // The record size, then the offset of each field that moves between versions. The ident at 0 and
  // the name at 4 stay put, so they have no column.
  struct D { size_t Taille, Port, Base, Poste, Adresse, Icone, Demarrer; };
  // One row per version, from 1 to 5. In versions 1 and 2 the port is a two-byte number at 38,
  // just before the base at 40; from version 3 it is a counted text, which starts at 37 directly
  // after the name field.
  static const D Dispositions[] = {{372, 38, 40, 296, 328, 368, 369}, {420, 38, 40, 296, 328, 418, 419},
                                   {448, 37, 68, 324, 356, 446, 447}, {456, 37, 68, 324, 356, 454, 455},
                                   {808, 70, 132, 644, 708, 806, 807}};
  // AVersion must be from 1 to 5. The test of an unknown version 6 passes a section without
  // records and so does not come here.
  const D& L = Dispositions[AVersion - 1];
  // Starting from zeros leaves every field not set below at zero, among them the parts of the
  // address besides its family and its four bytes.
  TBytes R(L.Taille, 0);
  PoserEntier(R, 0, AIdent);
  if (AVersion == 5) {
    PoserUnicode(R, 4, u"Principal");
    PoserUnicode(R, L.Port, u"2011");
    PoserUnicode(R, L.Base, u"Base");
    PoserUnicode(R, L.Poste, u"POSTE1");
  } else {
    PoserAnsi(R, 4, "Principal");
    if (AVersion <= 2) {
      // 2011 is 0x07DB, so DB goes first and 07 next.
      R[L.Port] = 2011 & 0xFF;
      R[L.Port + 1] = 2011 >> 8;
    } else {
      PoserAnsi(R, L.Port, "2011");
    }
    PoserAnsi(R, L.Base, "Base");
    PoserAnsi(R, L.Poste, "POSTE1");
  }
  // The address block starts with its family in the low byte. The port two bytes further stays
  // zero, hence the {2, 0, 0x0100007F, 0} expected after reading.
  R[L.Adresse] = 2;
  PoserEntier(R, L.Adresse + 4, 0x0100007F);
  R[L.Icone] = 1;
  R[L.Demarrer] = 1;
  return R;
}

// A user in the layout of AVersion: its name (may be empty), its login, its password, the
// password changeable, not a potential administrator.
TBytes UtilisateurAncienUTI(Cardinal AVersion, Cardinal AIdent, const std::string& ANom, const std::string& ALogin,
                            const std::string& AMotDePasse) {
  // Left empty here since the size depends on the version: each branch below sizes it with zeros
  // before placing its fields.
  TBytes R;
  if (AVersion == 10) {
    // The name takes 4 to 69, the ciphered login 68 bytes from 70, the ciphered password 28 bytes
    // from 138, then come the two flags at 166 and 167. These ciphers are the current ones, copied
    // as they are, not the seeded older form.
    R.assign(168, 0);
    PoserUnicode(R, 4, Utf8VersString(ANom));
    TypeLoginCrypte Login;
    Login.SetValeur(Utf8VersString(ALogin));
    std::copy(Login.FValeurCryptee.begin(), Login.FValeurCryptee.end(), R.begin() + 70);
    TypeMotDePasseCrypte Mdp;
    Mdp.SetValeur(Utf8VersString(AMotDePasse));
    std::copy(Mdp.FValeurCryptee.begin(), Mdp.FValeurCryptee.end(), R.begin() + 138);
    R[166] = 1;
  } else if (AVersion == 9) {
    // The login is in the older cipher from 37 to 72 and the password from 73 to 88. The flag at
    // 89 is set and the one at 90 stays zero.
    R.assign(91, 0);
    PoserAnsi(R, 4, ANom);
    PoserAncienChiffre(R, 37, ALogin, 36);
    PoserAncienChiffre(R, 73, AMotDePasse, 16);
    R[89] = 1;
  } else {
    // Version 1 has a short login field: its length at 37 and three characters from 38 to 40,
    // before the password at 41. The other versions taking this branch have their password at 72,
    // in a record of 112 bytes instead of 80.
    const bool V1 = AVersion == 1;
    R.assign(V1 ? 80 : 112, 0);
    PoserAnsi(R, 4, ANom);
    PoserAnsi(R, 37, ALogin);
    PoserAncienChiffre(R, V1 ? 41 : 72, AMotDePasse, 16);
    R[V1 ? 57 : 88] = 1;
  }
  // Comes after the branches because each of them resets the whole buffer; the ident is at 0 in
  // all the layouts.
  PoserEntier(R, 0, AIdent);
  return R;
}

// A group "Profs" of that authorisation byte; 32 rights bytes starting with 0xA5; when the
// layout has them, automatic disconnection after 600.
TBytes GroupeAncienUTI(Cardinal AVersion, Cardinal AIdent, Byte AAutorisation, const std::string& ANom = "Profs") {
  const bool Unicode = AVersion == 10;
  // Versions up to 6 have no disconnection fields. Version 7 puts the delay at 72, leaving 71
  // unused, which makes 76 bytes; versions 8 and 9 put it at 71 and need 75. Version 10 has a
  // two-byte-character name, hence 108.
  const size_t Taille = AVersion <= 6 ? 72 : AVersion == 7 ? 76 : AVersion <= 9 ? 75 : 108;
  TBytes R(Taille, 0);
  PoserEntier(R, 0, AIdent);
  if (Unicode) PoserUnicode(R, 4, Utf8VersString(ANom)); else PoserAnsi(R, 4, ANom);
  const size_t Autorisation = Unicode ? 70 : 37;
  R[Autorisation] = AAutorisation;
  // The first of the 32 rights bytes, directly after the authorisation. 0xA5 is not symmetric in
  // its neighbours, which are zero, so a reading shifted by one byte shows.
  R[Autorisation + 1] = 0xA5;
  if (AVersion >= 7) {
    // The flag follows the 32 rights bytes: 38 + 32 = 70, or 71 + 32 = 103 in the wide layout.
    R[Unicode ? 103 : 70] = 1;
    PoserEntier(R, Unicode ? 104 : AVersion == 7 ? 72 : 71, 600);
  }
  return R;
}

// The three references are idents, not article numbers. Their order here is profile, group, user;
// the current format stores profile, user, group.
TBytes AffectationAncienneUTI(Cardinal AIdent, Cardinal AProfil, Cardinal AGroupe, Cardinal AUtilisateur) {
  TBytes R(16, 0);
  PoserEntier(R, 0, AIdent);
  PoserEntier(R, 4, AProfil);
  PoserEntier(R, 8, AGroupe);
  PoserEntier(R, 12, AUtilisateur);
  return R;
}

struct TSectionAncienneUTI {
  // The defaults let a test write {} for a valid empty section of version 1 and {6} for an empty
  // one of version 6. The last two parameters are there to make a section wrong: a false end mark
  // or a declared count unlike the records present.
  TSectionAncienneUTI(Cardinal AVersion = 1, std::vector<TBytes> AEnregistrements = {}, Cardinal ACompteur = 10,
                      Cardinal AFin = 0, Cardinal ANombre = ~0u)
      : Version(AVersion), Enregistrements(std::move(AEnregistrements)), Compteur(ACompteur), Fin(AFin),
        Nombre(ANombre) {}
  Cardinal Version;
  std::vector<TBytes> Enregistrements;
  // The ident counter written in the section, not the number of records. Its default of 10 is
  // above the idents the tests use, so that a counter taken from the records would be noticed.
  Cardinal Compteur;
  Cardinal Fin;     // 0: the right end mark
  Cardinal Nombre;  // ~0: the number of records
};

// Profiles, users, groups, assignments.
TBytes FichierAncienUTI(const TSectionAncienneUTI& AProfils, const TSectionAncienneUTI& AUtilisateurs,
                        const TSectionAncienneUTI& AGroupes, const TSectionAncienneUTI& AAffectations) {
  TOctetsUTI O;
  // The mark expected at the end of each section, in the order of Sections: the two middle ones
  // end with 666, the first and last with 555.
  const Cardinal Fins[] = {555, 666, 666, 555};
  const TSectionAncienneUTI* Sections[] = {&AProfils, &AUtilisateurs, &AGroupes, &AAffectations};
  for (int I = 0; I < 4; ++I) {
    const TSectionAncienneUTI& S = *Sections[I];
    O.Entier(S.Version);
    // A forced count is written without adding or removing records, which gives a file that
    // declares more than it holds.
    O.Entier(S.Nombre != ~0u ? S.Nombre : static_cast<Cardinal>(S.Enregistrements.size()));
    O.Entier(S.Compteur);
    for (const TBytes& E : S.Enregistrements) O.Brut(E);
    // Zero means the right mark, so a wrong mark has to be given as a nonzero value such as 556.
    O.Entier(S.Fin ? S.Fin : Fins[I]);
  }
  return O.F;
}

class FichierUtilisateurs : public essai::BaseUtilisateursEssai {
 protected:
  void SetUp() override {
    InitialiserCore();
    InitialiserStore();
  }

  // A stored base over ABase, with the users base's formats and, when given, the interventions.
  std::unique_ptr<TNetBaseUtilisateurs> NetBase(TBaseXiUtilisateurs* ABase,
                                                TInterventionsBaseUtilisateurs* AInterventions = nullptr) {
    // The stored base works on ABase without owning it: the caller keeps ABase alive for as long
    // as the returned object. The file is not touched until Creer or Ouvrir.
    auto Net = CreerPossede<TNetBaseUtilisateurs>(0, &TNetFichierParametresUtilisateurs::Fabriquer, nullptr, nullptr,
                                                  TClasseFormatterBinaire::DeBinaryFormatter(), 0, ABase);
    // Done here, before the stored base is returned, so that no test can open or create a file
    // without the users base's formats.
    Net->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassBaseUtilisateurs>()));
    // The raw pointer is put in a counted reference. A test that reads the journal afterwards
    // holds its own reference as well, so the object's life does not depend on the stored base.
    if (AInterventions) Net->SetInterventions(TRef<IInterventionsBaseUtilisateurs>(AInterventions));
    return Net;
  }

  // Opens FNom into a new pair; the messages of the failure, empty when it opened.
  std::string Ouvrir(TInterventionsEssaiFichier* AInterventions = nullptr) {
    // The stored base goes before the base it points to is replaced on the next line, which also
    // releases a file left open by an earlier call in the same test.
    FNetLue.reset();
    FLue = TBaseXi::Creer<TBaseXiUtilisateurs>(0, true);
    FNetLue = NetBase(FLue.get(), AInterventions);
    // A failure can come back in Erreur or as an exception; both are turned into text so that a
    // test compares one string.
    try {
      TRef<IErreur> Erreur;
      FNetLue->Ouvrir(FNom, {GOF_LectureEcriture}, Erreur);
      return MessagesUTI(Erreur.get());
    } catch (const std::exception& E) {
      const std::string M = MessagesExceptionUTI(E);
      // An exception without any message must not look like a success, for which the text is
      // empty.
      return M.empty() ? std::string("?") : M;
    }
  }
  // Copies of the records in ident order, whatever their article numbers. The tests index on this
  // order: idents 3, 4 and 5 come at 0, 1 and 2.
  template <class T, class TTable>
  static std::vector<T> Articles(TTable& ATable) {
    std::vector<T> R;
    for (Cardinal N : ATable.ListeNumerosParIdent()) R.push_back(ATable.Lire(N));
    return R;
  }

  // The order of these members counts. FNom is initialised from FDossier, so it comes after it;
  // destruction runs in reverse, so the stored base goes first, then the base it points to, then
  // the folder.
  DossierTemporaire FDossier;
  String FNom = FDossier.Fichier("Vlt2011.profils");
  std::unique_ptr<TBaseXiUtilisateurs> FLue;
  std::unique_ptr<TNetBaseUtilisateurs> FNetLue;
};

// A base with records in the five tables is written at each change (the stored tables' step
// after a change), in the layout documented, and reads back as it was, every record marked
// synchronised; written again, the file is the same byte for byte.
TEST_F(FichierUtilisateurs, LaBaseEcriteSeRelitOctetPourOctet) {
  auto Net = NetBase(FBase.get());
  TRef<IErreur> Erreur;
  // The file is created before any record exists. The records below reach it through the write
  // after each change, as the test makes no explicit call to write before comparing.
  Net->Creer(FNom, {GOF_LectureEcriture}, Erreur);
  ASSERT_FALSE(Erreur) << MessagesUTI(Erreur.get());

  TypeDozeZod Compte;
  DozeZod().InitialiserContenu(Compte);
  Compte.Email = u"compte@exemple.fr";
  Compte.MotDePasse.SetValeur(u"Zz1");
  Compte.Guid = u"G-1";
  Compte.Etat = ELE_Normal;
  Compte.Details = u"ok";
  // Set to false on each record so that the True found after reading is known to come from the
  // reading.
  Compte.Synchronise = false;
  const Cardinal NumeroCompte = DozeZod().Creer(Compte);
  TypeProfilServeur Profil;
  Profils().InitialiserContenu(Profil);
  Profil.Nom = u"Principal";
  Profil.PortTcpEcoute = u"2011";
  Profil.BaseAssociee = u"Lycée";
  Profil.PosteHote = u"POSTE1";
  // The family and the port are set on purpose although the file keeps just the 32-bit address:
  // the record read back is expected with both at zero.
  Profil.AdresseHote = {2, 0x1234, 0x0100007F, 0};
  Profil.Iconifier = true;
  Profil.Synchronise = false;
  const Cardinal NumeroProfil = Profils().Creer(Profil);
  TypeGroupeUtilisateurs Groupe;
  Groupes().InitialiserContenu(Groupe);
  Groupe.Nom = u"Profs";
  Groupe.Autorisations = GA_ModifRestreinte;
  Groupe.Droits = TBytes(32, 0x5A);
  Groupe.DeconnexionAuto = true;
  // A reference in memory is an article number; the file holds the ident instead, which is the
  // last Entier(1) of the group and user records expected below.
  Groupe.NumeroDozeZod = NumeroCompte;
  Groupe.Synchronise = false;
  const Cardinal NumeroGroupe = Groupes().Creer(Groupe);
  TypeUtilisateur Utilisateur;
  Utilisateurs().InitialiserContenu(Utilisateur);
  Utilisateur.NomUtilisateur = u"Dupont";
  Utilisateur.LoginUtilisateur.SetValeur(u"dupont");
  Utilisateur.MotDePasse.SetValeur(u"Secret");
  Utilisateur.MDPModifiable = true;
  Utilisateur.Email = u"d@exemple.fr";
  Utilisateur.IdentifiantLDAP = u"uid=d";
  Utilisateur.NumeroDozeZod = NumeroCompte;
  Utilisateur.Synchronise = false;
  const Cardinal NumeroUtilisateur = Utilisateurs().Creer(Utilisateur);
  Affecter(NumeroProfil, NumeroUtilisateur, NumeroGroupe);

  // Read while the stored base is still open: what is compared is what the last change left in the
  // file.
  const TBytes Ecrit = LireOctetsFichierUTI(FNom);
  // The 320 bytes are the fixed header, and this check must come first because the next line takes
  // iterators up to that offset.
  ASSERT_GT(Ecrit.size(), 320u);
  // Taken from the file itself, since the test cannot know it beforehand. The first comparison
  // therefore proves nothing about these 40 bytes; the rewrite at the end does.
  const TBytes Identifiant(Ecrit.begin() + 280, Ecrit.begin() + 320);
  const TypeUtilisateur U = Utilisateurs().Lire(NumeroUtilisateur);
  const TBytes Attendu = FichierCourantUTI(
      "VELTRAC", {3, 0, 1, 1}, Identifiant,
      {{u"DozeZod", u"TNetDozeZodUTI",
        CorpsTableUTI(1, {TOctetsUTI().Entier(1).Chaine(u"compte@exemple.fr").Brut(OctetsDe(Compte.MotDePasse))
                              .Chaine(u"G-1").Octet(ELE_Normal).Chaine(u"ok")})},
       {u"ProfilServeur", u"TNetProfilServeur",
        CorpsTableUTI(1, {TOctetsUTI().Entier(1).Chaine(u"Principal").Chaine(u"2011").Chaine(u"Lycée")
                              .Chaine(u"POSTE1").Entier(0x0100007F).Octet(1).Octet(0)})},
       {u"Utilisateur", u"TNetUtilisateur",
        CorpsTableUTI(1, {TOctetsUTI().Entier(1).Entier(GU_Standard).Chaine(u"Dupont")
                              .Chaine(U.LoginUtilisateur.EnHexa()).Chaine(U.MotDePasse.EnHexa()).Octet(1).Octet(1)
                              .Chaine(u"d@exemple.fr").Chaine(u"uid=d").Entier(1)})},
       {u"GroupeUtilisateurs", u"TNetGroupeUtilisateurs",
        CorpsTableUTI(1, {TOctetsUTI().Entier(1).Chaine(u"Profs").Entier(GA_ModifRestreinte).Entier(32)
                              .Brut(TBytes(32, 0x5A)).Octet(1).Entier(900).Entier(1)})},
       {u"AffectationUtilisateur", u"TNetAffectationUtilisateur",
        CorpsTableUTI(1, {TOctetsUTI().Entier(1).Entier(1).Entier(1).Entier(1)})}});
  EXPECT_EQ(Ecrit, Attendu);
  // 136 digits are 68 bytes and 56 digits are 28 bytes, the same sizes as the ciphered fields of a
  // version 10 user. They depend on the types, not on the length of the text.
  EXPECT_EQ(U.LoginUtilisateur.EnHexa().size(), 136u);
  EXPECT_EQ(U.MotDePasse.EnHexa().size(), 56u);

  // What the file keeps comes back; what it does not keep takes the reading's values.
  TypeDozeZod CompteAttendu = DozeZod().Lire(NumeroCompte);
  CompteAttendu.Synchronise = true;
  TypeProfilServeur ProfilAttendu = Profils().Lire(NumeroProfil);
  ProfilAttendu.AdresseHote = {0, 0, 0x0100007F, 0};
  ProfilAttendu.Synchronise = true;
  TypeUtilisateur UtilisateurAttendu = U;
  UtilisateurAttendu.Synchronise = true;
  TypeGroupeUtilisateurs GroupeAttendu = Groupes().Lire(NumeroGroupe);
  GroupeAttendu.Synchronise = true;
  Net.reset();  // lets the file go

  ASSERT_EQ(Ouvrir(), "");
  const auto Comptes = Articles<TypeDozeZod>(*FLue->TableDozeZod());
  const auto ProfilsLus = Articles<TypeProfilServeur>(*FLue->TableProfilsServeur());
  const auto UtilisateursLus = Articles<TypeUtilisateur>(*FLue->TableUtilisateurs());
  const auto GroupesLus = Articles<TypeGroupeUtilisateurs>(*FLue->TableGroupesUtilisateurs());
  const auto AffectationsLues = Articles<TypeAffectationUtilisateur>(*FLue->TableAffectationsUtilisateurs());
  ASSERT_EQ(Comptes.size(), 1u);
  ASSERT_EQ(ProfilsLus.size(), 1u);
  ASSERT_EQ(UtilisateursLus.size(), 1u);
  ASSERT_EQ(GroupesLus.size(), 1u);
  ASSERT_EQ(AffectationsLues.size(), 1u);
  EXPECT_EQ(Comptes[0], CompteAttendu);
  EXPECT_EQ(ProfilsLus[0], ProfilAttendu);
  EXPECT_EQ(UtilisateursLus[0], UtilisateurAttendu);
  // The login was given as "dupont" and comes back in upper case, whereas the password keeps its
  // case.
  EXPECT_EQ(UtilisateursLus[0].LoginUtilisateur.GetValeur(), u"DUPONT");
  EXPECT_EQ(UtilisateursLus[0].MotDePasse.GetValeur(), u"Secret");
  EXPECT_EQ(GroupesLus[0], GroupeAttendu);
  EXPECT_EQ(AffectationsLues[0], (TypeAffectationUtilisateur{1, 1, 1, 1, true}));

  TRef<IErreur> ErreurEcriture;
  // Writes from the pair that has just read the file, so equal bytes also show that the identifier
  // was kept and not drawn again.
  FNetLue->Ecrire(nullptr, nullptr, ErreurEcriture);
  ASSERT_FALSE(ErreurEcriture) << MessagesUTI(ErreurEcriture.get());
  EXPECT_EQ(LireOctetsFichierUTI(FNom), Ecrit);
}

// Saved under another name (through a clone of the stored base), the base goes on in the new
// file, which holds the whole base in the users base's version.
TEST_F(FichierUtilisateurs, EnregistrerSousUnAutreNom) {
  auto Net = NetBase(FBase.get());
  TRef<IErreur> Erreur;
  Net->Creer(FNom, {GOF_LectureEcriture}, Erreur);
  ASSERT_FALSE(Erreur);
  // Created before the save, this user can reach the copy through the save itself; "Durand",
  // created after it, can reach it just through the write that follows a change. The count of 2
  // needs both.
  CreerUtilisateur(u"Martin", u"martin");
  const String Copie = FDossier.Fichier("Copie.profils");
  TInfosFichierEnregistrerSous Infos;
  // Gives the destination in advance, in place of a choice made during the save.
  Infos.InitChoixImpose(Copie, false);
  Net->EnregistrerSous({GOF_LectureEcriture}, nullptr, Erreur, nullptr, &Infos, false, false, {}, 0, 0);
  ASSERT_FALSE(Erreur) << MessagesUTI(Erreur.get());
  CreerUtilisateur(u"Durand", u"durand");
  Net.reset();
  // Ouvrir reads FNom, so the test points it at the copy.
  FNom = Copie;
  ASSERT_EQ(Ouvrir(), "");
  EXPECT_EQ(FLue->TableUtilisateurs()->NombreArticles(), 2u);
  EXPECT_EQ(VersionEnChaine(FNetLue->GetVersionOrigine(), u"."), u"3.0.1.1");
}

// A change whose write to the file fails still holds in memory; the failure is journalled.
TEST_F(FichierUtilisateurs, UneEcritureApresChangementEnEchecEstJournalisee) {
  auto Net = NetBase(FBase.get());
  TRef<IErreur> Erreur;
  Net->Creer(FNom, {GOF_LectureEcriture}, Erreur);
  ASSERT_FALSE(Erreur);
  // The folder disappears under an open stored base, after a creation that succeeded, so the
  // failure comes from the next write and not from the opening.
  std::filesystem::remove_all(FDossier.Chemin());
  // The capture surrounds the change alone, since the journal goes to the standard error output.
  testing::internal::CaptureStderr();
  const Cardinal Profil = CreerProfil(u"Principal", u"2011");
  const std::string Journal = testing::internal::GetCapturedStderr();
  // The creation returns its article number despite the failed write: the change is not undone.
  EXPECT_NE(Profil, 0u);
  EXPECT_NE(Journal.find("TNetXiBaseUtilisateurs::ApresModification"), std::string::npos) << Journal;
}

// The header names the application: another one is refused, the same in lower case is read; a
// file of a later users-base version is refused.
TEST_F(FichierUtilisateurs, NomDApplicationEtVersionDuFichier) {
  {
    auto Net = NetBase(FBase.get());
    TRef<IErreur> Erreur;
    Net->Creer(FNom, {GOF_LectureEcriture}, Erreur);
    ASSERT_FALSE(Erreur);
  }
  // Taken after the block above has released the file. Each case patches a fresh copy of these
  // bytes, so one case does not inherit the changes of another.
  const TBytes Original = LireOctetsFichierUTI(FNom);
  struct Cas {
    std::string Nom;
    Byte Release;
    const char* Message;  // nullptr: read
  };
  for (const Cas& C : {Cas{"VELTRAC", 1, nullptr}, Cas{"veltrac", 1, nullptr},
                       Cas{"KRONOS", 1, "Fichier profils avec mauvais nom de produit"},
                       Cas{"VELTRAC", 2, "Lecture de base ultérieure impossible"}}) {
    TBytes Octets = Original;
    Octets[4] = static_cast<Byte>(C.Nom.size());
    // Clears the whole 255-byte field first: "KRONOS" is one letter shorter than "VELTRAC" and
    // would otherwise leave its final C behind.
    std::fill(Octets.begin() + 5, Octets.begin() + 260, 0);
    std::copy(C.Nom.begin(), C.Nom.end(), Octets.begin() + 5);
    Octets[268] = C.Release;
    EcrireOctetsFichierUTI(FNom, Octets);
    const std::string Messages = Ouvrir();
    if (C.Message)
      EXPECT_NE(Messages.find(C.Message), std::string::npos) << C.Nom << ": " << Messages;
    else
      EXPECT_EQ(Messages, "") << C.Nom;
  }
}

// A file below 3.0.1 keeps users and groups without their DozeZod account; it reads, an
// administration group gets the default rights, another group has its rights converted, and
// the interventions learn the version read.
TEST_F(FichierUtilisateurs, LesDispositionsAvant_3_0_1SeLisent) {
  TypeLoginCrypte Login;
  Login.SetValeur(u"martin");
  TypeMotDePasseCrypte Mdp;
  Mdp.SetValeur(u"abc");
  EcrireOctetsFichierUTI(
      FNom, FichierCourantUTI(
                "VELTRAC", {3, 0, 0, 4}, TBytes(40, 0),
                {{u"DozeZod", u"TNetDozeZodUTI", CorpsTableUTI(0, {})},
                 {u"ProfilServeur", u"TNetProfilServeur",
                  CorpsTableUTI(1, {TOctetsUTI().Entier(1).Chaine(u"Principal").Chaine(u"2011").Chaine(u"")
                                        .Chaine(u"").Entier(0).Octet(0).Octet(0)})},
                 {u"Utilisateur", u"TNetUtilisateur",
                  CorpsTableUTI(3, {TOctetsUTI().Entier(3).Entier(GU_Standard).Chaine(u"Martin")
                                        .Chaine(Login.EnHexa()).Chaine(Mdp.EnHexa()).Octet(0).Octet(1)
                                        .Chaine(u"").Chaine(u"")})},
                 {u"GroupeUtilisateurs", u"TNetGroupeUtilisateurs",
                  CorpsTableUTI(2, {TOctetsUTI().Entier(1).Chaine(u"Administration").Entier(GA_Admin).Entier(1)
                                        .Octet(1).Octet(0).Entier(900),
                                    TOctetsUTI().Entier(2).Chaine(u"Profs").Entier(GA_Modif).Entier(1).Octet(2)
                                        .Octet(0).Entier(900)})},
                 {u"AffectationUtilisateur", u"TNetAffectationUtilisateur",
                  CorpsTableUTI(1, {TOctetsUTI().Entier(1).Entier(1).Entier(3).Entier(2)})}}));
  // The plain pointer gives access to the journal, which the interface type held by the reference
  // below does not show.
  auto* Interventions = Construire<TInterventionsEssaiFichier>();
  TRef<IInterventionsBaseUtilisateurs> Garde(Interventions);
  ASSERT_EQ(Ouvrir(Interventions), "");
  const auto UtilisateursLus = Articles<TypeUtilisateur>(*FLue->TableUtilisateurs());
  ASSERT_EQ(UtilisateursLus.size(), 1u);
  EXPECT_EQ(UtilisateursLus[0].NomUtilisateur, u"Martin");
  EXPECT_EQ(UtilisateursLus[0].LoginUtilisateur.GetValeur(), u"MARTIN");
  EXPECT_EQ(UtilisateursLus[0].MotDePasse.GetValeur(), u"abc");
  // The missing account reads as 0, the value for no account.
  EXPECT_EQ(UtilisateursLus[0].NumeroDozeZod, 0u);
  EXPECT_TRUE(UtilisateursLus[0].Synchronise);
  const auto GroupesLus = Articles<TypeGroupeUtilisateurs>(*FLue->TableGroupesUtilisateurs());
  ASSERT_EQ(GroupesLus.size(), 2u);
  // The stored byte 1 is gone: default rights replace those of an administration group instead of
  // being added to them.
  EXPECT_EQ(GroupesLus[0].Droits, TBytes(4, 0xFF));
  EXPECT_EQ(GroupesLus[1].Droits, (TBytes{2, 0xEE}));
  // One "droits" entry for two groups, since the administration group is not converted. There is
  // no "profil" entry either, although the file has a profile, and "apres" comes last.
  EXPECT_EQ(Interventions->FJournal, (std::vector<std::string>{"droits 3.0.0.4", "apres 3.0.0.4"}));
  EXPECT_EQ(FLue->TableAffectationsUtilisateurs()->NombreArticles(), 1u);
}

// A stored user whose login is not 136 hexadecimal digits, an unknown kind, or a reference to
// an account or a group that is not there makes the file unreadable, with the error that names it.
TEST_F(FichierUtilisateurs, ErreursDuFormatCourant) {
  TypeLoginCrypte Login;
  Login.SetValeur(u"martin");
  TypeMotDePasseCrypte Mdp;
  Mdp.SetValeur(u"abc");
  // Builds a user record from the three values the cases vary; the other fields stay valid, so the
  // error can come from just the one that was spoilt.
  auto Utilisateur = [&](const String& AHexa, Cardinal AGenre, Cardinal AIdentDozeZod) {
    return TOctetsUTI().Entier(3).Entier(AGenre).Chaine(u"Martin").Chaine(AHexa).Chaine(Mdp.EnHexa()).Octet(0).Octet(1)
        .Chaine(u"").Chaine(u"").Entier(AIdentDozeZod);
  };
  struct Cas {
    TOctetsUTI Utilisateur;
    Cardinal IdentGroupe;
    const char* Message;
  };
  // The cases in order: one digit removed, leaving 135; a kind of 9; an account 9 while the table
  // of accounts is empty; a group 0. An account of 0 is accepted in the other cases, but an
  // assignment must name a group that exists, so 0 is an error there.
  const Cas Tous[] = {
      {Utilisateur(Login.EnHexa().substr(1), GU_Standard, 0), 2, "Valeur héxadécimale incorrecte"},
      {Utilisateur(Login.EnHexa(), 9, 0), 2, "GenreUtilisateur : valeur 9 inconnue"},
      {Utilisateur(Login.EnHexa(), GU_Standard, 9), 2,
       "Erreur conversion déserialisation TNetUtilisateur | Article inexistant TXiDozeZod - IDENT = 9"},
      {Utilisateur(Login.EnHexa(), GU_Standard, 0), 0,
       "Erreur conversion déserialisation TNetAffectationUtilisateur | Article inexistant TXiGroupeUtilisateurs - "
       "IDENT = 0"},
  };
  for (const Cas& C : Tous) {
    EcrireOctetsFichierUTI(
        FNom, FichierCourantUTI(
                  "VELTRAC", {3, 0, 1, 1}, TBytes(40, 0),
                  {{u"DozeZod", u"TNetDozeZodUTI", CorpsTableUTI(0, {})},
                   {u"ProfilServeur", u"TNetProfilServeur",
                    CorpsTableUTI(1, {TOctetsUTI().Entier(1).Chaine(u"Principal").Chaine(u"2011").Chaine(u"")
                                          .Chaine(u"").Entier(0).Octet(0).Octet(0)})},
                   {u"Utilisateur", u"TNetUtilisateur", CorpsTableUTI(3, {C.Utilisateur})},
                   {u"GroupeUtilisateurs", u"TNetGroupeUtilisateurs",
                    CorpsTableUTI(2, {TOctetsUTI().Entier(2).Chaine(u"Profs").Entier(GA_Modif).Entier(0).Octet(0)
                                          .Entier(900).Entier(0)})},
                   {u"AffectationUtilisateur", u"TNetAffectationUtilisateur",
                    CorpsTableUTI(1, {TOctetsUTI().Entier(1).Entier(1).Entier(3).Entier(C.IdentGroupe)})}}));
    const std::string Messages = Ouvrir();
    // Searched for, not compared whole, because the error can stand among other messages joined by
    // MessagesUTI.
    EXPECT_NE(Messages.find(C.Message), std::string::npos) << C.Message << " <> " << Messages;
  }
}

// A true/false byte of a stored record other than 0 or 1 reads as True (as a Boolean is read
// everywhere else), never as an invalid value: the profiles', the users' and the groups' flags.
TEST_F(FichierUtilisateurs, UnOctetVraiFauxQuelconqueSeLitVrai) {
  TypeLoginCrypte Login;
  Login.SetValeur(u"martin");
  TypeMotDePasseCrypte Mdp;
  Mdp.SetValeur(u"abc");
  // The five flags get 0x5A, 0x80 or 0xFF, values whose low bit is not always set, so reading just
  // that bit would fail as well.
  EcrireOctetsFichierUTI(
      FNom, FichierCourantUTI(
                "VELTRAC", {3, 0, 1, 1}, TBytes(40, 0),
                {{u"DozeZod", u"TNetDozeZodUTI", CorpsTableUTI(0, {})},
                 {u"ProfilServeur", u"TNetProfilServeur",
                  CorpsTableUTI(1, {TOctetsUTI().Entier(1).Chaine(u"Principal").Chaine(u"2011").Chaine(u"")
                                        .Chaine(u"").Entier(0).Octet(0x5A).Octet(0x5A)})},
                 {u"Utilisateur", u"TNetUtilisateur",
                  CorpsTableUTI(3, {TOctetsUTI().Entier(3).Entier(GU_Standard).Chaine(u"Martin").Chaine(Login.EnHexa())
                                        .Chaine(Mdp.EnHexa()).Octet(0x5A).Octet(0x80).Chaine(u"").Chaine(u"")
                                        .Entier(0)})},
                 {u"GroupeUtilisateurs", u"TNetGroupeUtilisateurs",
                  CorpsTableUTI(2, {TOctetsUTI().Entier(2).Chaine(u"Profs").Entier(GA_Modif).Entier(0).Octet(0xFF)
                                        .Entier(900).Entier(0)})},
                 {u"AffectationUtilisateur", u"TNetAffectationUtilisateur",
                  CorpsTableUTI(1, {TOctetsUTI().Entier(1).Entier(1).Entier(3).Entier(2)})}}));
  ASSERT_EQ(Ouvrir(), "");
  const auto Profil = Articles<TypeProfilServeur>(*FLue->TableProfilsServeur());
  const auto Utilisateur = Articles<TypeUtilisateur>(*FLue->TableUtilisateurs());
  const auto Groupe = Articles<TypeGroupeUtilisateurs>(*FLue->TableGroupesUtilisateurs());
  ASSERT_EQ(Profil.size(), 1u);
  ASSERT_EQ(Utilisateur.size(), 1u);
  ASSERT_EQ(Groupe.size(), 1u);
  // Looks at the byte in memory. A plain truth test could pass with 0x5A left in a bool, which is
  // an invalid value; the reference avoids a copy that might turn it into 1.
  auto Octet = [](const bool& AValeur) { return *reinterpret_cast<const Byte*>(&AValeur); };
  EXPECT_EQ(Octet(Profil[0].Iconifier), 1);
  EXPECT_EQ(Octet(Profil[0].DemarrerEnService), 1);
  EXPECT_EQ(Octet(Utilisateur[0].MDPModifiable), 1);
  EXPECT_EQ(Octet(Utilisateur[0].AdminPotentiel), 1);
  EXPECT_EQ(Octet(Groupe[0].DeconnexionAuto), 1);
}

// Each version of the older profiles section reads its fields; each profile goes through the
// interventions with the section's version.
TEST_F(FichierUtilisateurs, AncienFormatProfilsDeChaqueVersion) {
  for (Cardinal Version = 1; Version <= 5; ++Version) {
    // The three other sections are the default empty ones, so the journal holds what the profiles
    // and the end of the reading produce.
    EcrireOctetsFichierUTI(FNom, FichierAncienUTI({Version, {ProfilAncienUTI(Version, 7)}}, {}, {}, {}));
    // A new object for each version, so the journal starts empty and its front belongs to this
    // file.
    auto* Interventions = Construire<TInterventionsEssaiFichier>();
    TRef<IInterventionsBaseUtilisateurs> Garde(Interventions);
    ASSERT_EQ(Ouvrir(Interventions), "") << Version;
    const auto Lus = Articles<TypeProfilServeur>(*FLue->TableProfilsServeur());
    ASSERT_EQ(Lus.size(), 1u) << Version;
    const TypeProfilServeur& P = Lus[0];
    EXPECT_EQ(P.Ident, 7u);
    EXPECT_EQ(P.Nom, u"Principal") << Version;
    EXPECT_EQ(P.PortTcpEcoute, u"2011") << Version;
    EXPECT_EQ(P.BaseAssociee, u"Base*") << Version;
    EXPECT_EQ(P.PosteHote, u"POSTE1") << Version;
    EXPECT_EQ(P.AdresseHote, (TypeAdresseHote{2, 0, 0x0100007F, 0})) << Version;
    EXPECT_TRUE(P.Iconifier && P.DemarrerEnService) << Version;
    EXPECT_TRUE(P.Synchronise);
    EXPECT_EQ(Interventions->FJournal.front(), "profil 1.0.0." + std::to_string(Version));
    EXPECT_EQ(Interventions->FJournal.back(), "apres 1.0.0.0");
    // The table's ident counter is the section's.
    EXPECT_EQ(FLue->TableProfilsServeur()->CompteurIdent(), 10u);
  }
}

// Users of each older version: the login in clear, in the older cipher or ciphered; the password
// upper-cased unless the clear login is "ENT" or "SSO" (or the layout keeps it ciphered); an empty
// name takes the login; the kind follows the login.
TEST_F(FichierUtilisateurs, AncienFormatUtilisateursDeChaqueVersion) {
  struct Attendu {
    Cardinal Version;
    const char16_t* MotDePasseMartin;
    const char16_t* MotDePasseEnt;
  };
  // The same password for a plain login and for "ENT" separates the rules. Versions 1, 2 and 7
  // hold the login in clear, so "ENT" keeps "Secret"; version 9 ciphers it and both become
  // "SECRET"; version 10 has the password in the current cipher and neither changes.
  for (const Attendu& A : {Attendu{1, u"SECRET", u"Secret"}, Attendu{2, u"SECRET", u"Secret"},
                           Attendu{7, u"SECRET", u"Secret"}, Attendu{9, u"SECRET", u"SECRET"},
                           Attendu{10, u"Secret", u"Secret"}}) {
    const Cardinal V = A.Version;
    // The profiles section is of version 1, and this matters for users of version 9: with profiles
    // of version 5 they would be read in the layout of version 10.
    EcrireOctetsFichierUTI(FNom, FichierAncienUTI({1, {}},
                                                  {V,
                                                   {UtilisateurAncienUTI(V, 3, "Martin", "mar", "Secret"),
                                                    UtilisateurAncienUTI(V, 4, "", "INV", ""),
                                                    UtilisateurAncienUTI(V, 5, "Espace", "ENT", "Secret")}},
                                                  {}, {}));
    ASSERT_EQ(Ouvrir(), "") << V;
    const auto Lus = Articles<TypeUtilisateur>(*FLue->TableUtilisateurs());
    ASSERT_EQ(Lus.size(), 3u) << V;
    EXPECT_EQ(Lus[0].NomUtilisateur, u"Martin");
    EXPECT_EQ(Lus[0].LoginUtilisateur.GetValeur(), u"MAR") << V;
    EXPECT_EQ(Lus[0].MotDePasse.GetValeur(), A.MotDePasseMartin) << V;
    EXPECT_EQ(Lus[0].GenreUtilisateur, GU_Standard);
    EXPECT_TRUE(Lus[0].MDPModifiable) << V;
    EXPECT_FALSE(Lus[0].AdminPotentiel) << V;
    EXPECT_TRUE(Lus[0].Synchronise);
    // The record has an empty name and the login "INV", which serves both as the name and as the
    // sign of a guest.
    EXPECT_EQ(Lus[1].NomUtilisateur, u"INV") << V;
    EXPECT_EQ(Lus[1].GenreUtilisateur, GU_Invite) << V;
    EXPECT_EQ(Lus[1].MotDePasse.GetValeur(), u"") << V;
    EXPECT_EQ(Lus[2].GenreUtilisateur, GU_ENT) << V;
    EXPECT_EQ(Lus[2].MotDePasse.GetValeur(), A.MotDePasseEnt) << V;
  }
}

// Groups of each older version: the authorisation mapped by version, the disconnection read
// where the layout has it, the rights converted with the section's version; a group without
// ident or name is skipped.
TEST_F(FichierUtilisateurs, AncienFormatGroupesDeChaqueVersion) {
  struct Cas {
    Cardinal Version;
    Byte Stockee;
    TypeGenreAutorisation Lue;
  };
  // The same stored 2 reads as GA_Modif in versions 1, 3 and 7 but as GA_ModifRestreinte in 9 and
  // 10, so the version has to be known before the byte is mapped. The 7 stored in the version 8
  // case reads as GA_Modif and raises no error.
  for (const Cas& C : {Cas{1, 0, GA_Admin}, Cas{1, 1, GA_Admin}, Cas{1, 2, GA_Modif}, Cas{2, 3, GA_Consult},
                       Cas{3, 2, GA_Modif}, Cas{3, 3, GA_Consult}, Cas{6, 0, GA_Admin}, Cas{7, 2, GA_Modif},
                       Cas{8, 7, GA_Modif}, Cas{9, 2, GA_ModifRestreinte}, Cas{10, 2, GA_ModifRestreinte}}) {
    // Three groups go in: a good one, one of ident 0 and one without a name. The last two carry a
    // valid authorisation, so what rejects them is the missing ident or name.
    EcrireOctetsFichierUTI(
        FNom, FichierAncienUTI({1, {}}, {1, {}},
                               {C.Version,
                                {GroupeAncienUTI(C.Version, 5, C.Stockee), GroupeAncienUTI(C.Version, 0, 1, "Sans"),
                                 GroupeAncienUTI(C.Version, 6, 1, "")}},
                               {}));
    auto* Interventions = Construire<TInterventionsEssaiFichier>();
    TRef<IInterventionsBaseUtilisateurs> Garde(Interventions);
    ASSERT_EQ(Ouvrir(Interventions), "") << C.Version;
    const auto Lus = Articles<TypeGroupeUtilisateurs>(*FLue->TableGroupesUtilisateurs());
    ASSERT_EQ(Lus.size(), 1u) << C.Version;
    EXPECT_EQ(Lus[0].Nom, u"Profs");
    EXPECT_EQ(Lus[0].Autorisations, C.Lue) << C.Version << " " << int(C.Stockee);
    EXPECT_EQ(Lus[0].DeconnexionAuto, C.Version >= 7) << C.Version;
    // 600 is what the record holds; 900 is the value a new group has, kept when the layout has no
    // delay.
    EXPECT_EQ(Lus[0].DelaiDeconnexion, C.Version >= 7 ? 600u : 900u) << C.Version;
    // The 32 stored bytes plus the 0xEE of the conversion. This holds for the cases read as
    // GA_Admin too: here an administration group is converted, not given the default rights as in
    // a current-format file below 3.0.1.
    ASSERT_EQ(Lus[0].Droits.size(), 33u);
    EXPECT_EQ(Lus[0].Droits.front(), 0xA5);
    EXPECT_EQ(Lus[0].Droits.back(), 0xEE);
    EXPECT_EQ(Interventions->FJournal.front(), "droits 1.0.0." + std::to_string(C.Version));
  }
}

// With profiles of version 5, users and groups of version 9 have the layouts of version 10;
// an assignment naming a user that is not there is not created.
TEST_F(FichierUtilisateurs, AncienFormatVersion9CommeVersion10EtAffectations) {
  // The sections declare version 9 but their records are built with the sizes of version 10: 168
  // bytes for the user instead of 91, 108 for the group instead of 75. The profiles' version 5
  // makes the difference, so the profiles must be read first.
  EcrireOctetsFichierUTI(
      FNom, FichierAncienUTI({5, {ProfilAncienUTI(5, 7)}}, {9, {UtilisateurAncienUTI(10, 3, "Martin", "martin", "Pw")}},
                             {9, {GroupeAncienUTI(10, 5, GA_Modif)}},
                             {2, {AffectationAncienneUTI(1, 7, 5, 3), AffectationAncienneUTI(2, 7, 5, 99)}}));
  ASSERT_EQ(Ouvrir(), "");
  const auto Utilisateurs = Articles<TypeUtilisateur>(*FLue->TableUtilisateurs());
  ASSERT_EQ(Utilisateurs.size(), 1u);
  EXPECT_EQ(Utilisateurs[0].LoginUtilisateur.GetValeur(), u"MARTIN");
  EXPECT_EQ(Utilisateurs[0].MotDePasse.GetValeur(), u"Pw");
  EXPECT_EQ(Articles<TypeGroupeUtilisateurs>(*FLue->TableGroupesUtilisateurs())[0].DelaiDeconnexion, 600u);
  const auto Affectations = Articles<TypeAffectationUtilisateur>(*FLue->TableAffectationsUtilisateurs());
  // The second assignment names user 99. It is dropped without an error, whereas the current
  // format refuses a file with a missing reference.
  ASSERT_EQ(Affectations.size(), 1u);
  EXPECT_EQ(Affectations[0].Ident, 1u);
  // The file says ident 3, memory holds the article number that this ident received, which can be
  // another value.
  EXPECT_EQ(Affectations[0].NumeroUtilisateur, FLue->TableUtilisateurs()->NumeroDeIdent(3));
}

// Unknown versions, wrong end marks, counts the file cannot hold and records the table refuses
// stop the reading with their messages.
TEST_F(FichierUtilisateurs, AncienFormatErreurs) {
  struct Cas {
    TSectionAncienneUTI Profils, Utilisateurs, Groupes, Affectations;
    const char* Message;
  };
  // A section is written as version, records, counter, end mark, declared count. The two huge
  // counts come with no records: 0x7FFFFFFF times 80 bytes does not fit in 32 bits, and 0x80000000
  // is read as a negative number, as its message shows. In the last case both users are called
  // "Martin" with different logins, and the second is refused.
  const Cas Tous[] = {
      {{6}, {}, {}, {}, "Version ProfilServeur inconnue"},
      {{}, {3}, {}, {}, "Version Utilisateurs inconnue"},
      {{}, {}, {11}, {}, "Version groupe utilisateurs inconnue"},
      {{1, {}, 10, 556}, {}, {}, {}, "Un problème est survenu lors de la lecture des profils serveur !"},
      {{}, {1, {}, 10, 555}, {}, {}, "Un problème est survenu lors de la lecture des utilisateurs !"},
      {{}, {}, {1, {}, 10, 555}, {}, "Problème de lecture des groupes utilisateurs"},
      {{}, {}, {}, {1, {}, 10, 666}, "Problème de lecture de l'affectation utilisateur"},
      {{}, {1, {}, 10, 0, 0x7FFFFFFF}, {}, {}, "2147483647 enregistrements de 80 octets"},
      {{}, {}, {}, {1, {}, 10, 0, 0x80000000u}, "-2147483648 enregistrements de 16 octets"},
      {{},
       {1, {UtilisateurAncienUTI(1, 3, "Martin", "mar", ""), UtilisateurAncienUTI(1, 4, "Martin", "mrt", "")}},
       {},
       {},
       "création de l'article impossible"},
  };
  for (const Cas& C : Tous) {
    EcrireOctetsFichierUTI(FNom, FichierAncienUTI(C.Profils, C.Utilisateurs, C.Groupes, C.Affectations));
    const std::string Messages = Ouvrir();
    EXPECT_NE(Messages.find(C.Message), std::string::npos) << C.Message << " <> " << Messages;
    // A failed reading leaves nothing behind, not even the first "Martin", which had been accepted
    // before the second was refused. The counts are unsigned, so a zero sum here means that both
    // tables are empty.
    EXPECT_EQ(FLue->TableProfilsServeur()->NombreArticles() + FLue->TableUtilisateurs()->NombreArticles(), 0u);
  }
}

// The profiles' state travels in a block of its own: written and read back it restores each
// profile's loaded and in-service flags and activation time; another marker or another count
// is refused; an unknown ident is read and skipped.
TEST_F(FichierUtilisateurs, BlocEtatDesProfils) {
  auto Net = NetBase(FBase.get());
  // No file is opened or created in this test, so the version that an opening would have set is
  // given by hand.
  Net->SetVersion(Net->GetVersionProgramme(), true);
  const Cardinal Un = CreerProfil(u"Un", u"2011");
  const Cardinal Deux = CreerProfil(u"Deux", u"2012");
  // One profile of the two is changed, so that a state given to the wrong profile shows.
  TypeProfilServeur P = Profils().Lire(Deux);
  P.Charge = true;
  P.HeureActivation = 45000.5;
  Profils().Modifier(Deux, P);

  TBinaryFormatter Formatter(nullptr, true);
  Net->EcrireEtatProfils(&Formatter);
  TStream* Flux = Formatter.GetFlux();
  TBytes Octets(static_cast<size_t>(Flux->GetSize()));
  // Writing left the position at the end of the stream; without going back to 0 the reading would
  // find nothing.
  Flux->SetPosition(0);
  Flux->Read(Octets.data(), static_cast<Int64>(Octets.size()));
  TOctetsUTI Attendu;
  // A marker and a count, then 14 bytes for each profile: its ident, the loaded flag, the
  // in-service flag and the eight bytes of the time. Two profiles make 8 + 2 * 14 = 36 bytes.
  Attendu.Entier(0x01020304).Entier(2).Entier(1).Octet(0).Octet(0).Zeros(8).Entier(2).Octet(1).Octet(0);
  Double Heure = 45000.5;
  const Byte* H = reinterpret_cast<const Byte*>(&Heure);
  Attendu.Brut(TBytes(H, H + 8));
  EXPECT_EQ(Octets, Attendu.F);

  // The state is wiped in memory before the block is read, otherwise the checks that follow would
  // pass without any reading.
  P.Charge = false;
  P.HeureActivation = 0;
  Profils().Modifier(Deux, P);
  Flux->SetPosition(0);
  Net->LireEtatProfils(&Formatter);
  EXPECT_TRUE(Profils().Lire(Deux).Charge);
  EXPECT_EQ(Profils().Lire(Deux).HeureActivation, 45000.5);
  EXPECT_FALSE(Profils().Lire(Un).Charge);

  // Reads a hand-made block in a fresh formatter and gives the message of the exception, or an
  // empty text when the block was accepted.
  auto Lire = [&](const TOctetsUTI& ABloc) -> std::string {
    TBinaryFormatter F(nullptr, true);
    F.GetFlux()->Write(ABloc.F.data(), static_cast<Int64>(ABloc.F.size()));
    F.GetFlux()->SetPosition(0);
    try {
      Net->LireEtatProfils(&F);
      return {};
    } catch (const Exception& E) {
      return StringVersUtf8(E.Message());
    }
  };
  EXPECT_EQ(Lire(TOctetsUTI().Entier(0x01020305).Entier(2)), "décalage");
  // The block stops after the count, and the base has two profiles: the count has to be compared
  // before any profile is read, or the end of the stream would be met first.
  EXPECT_EQ(Lire(TOctetsUTI().Entier(0x01020304).Entier(3)), "décalage entre nombre d'articles");
  // The count of 2 is right but ident 99 does not exist. Its flags and time must still be consumed
  // so that the next ident is read at its place; the check below on profile 1 proves that they
  // were.
  EXPECT_EQ(Lire(TOctetsUTI().Entier(0x01020304).Entier(2).Entier(99).Octet(1).Octet(1).Zeros(8).Entier(1).Octet(1)
                     .Octet(1).Zeros(8)),
            "");
  EXPECT_TRUE(Profils().Lire(Un).EnService);
}

// The reference conversions of stored tables: found, optional zero, required zero, unknown
// with and without a default; each failure adds one error naming the stored table, the
// destination table and the value.
TEST_F(FichierUtilisateurs, ConversionsDeReferences) {
  const Cardinal Compte = CreerDozeZod(u"a@b.fr");
  const Cardinal Ident = DozeZod().IdentDeNumero(Compte);
  TRef<IErreur> Erreurs;
  // The third argument says whether a reference is required; the fourth is a default, used when
  // the fifth is true. Here the ident exists and neither matters.
  EXPECT_EQ(IdentVersNumero(&DozeZod(), Ident, true, 0, false, Erreurs, nullptr), Compte);
  // An optional zero gives 0 and not the 7 offered as default: zero means no reference, not an
  // unknown one.
  EXPECT_EQ(IdentVersNumero(&DozeZod(), 0, false, 7, false, Erreurs, nullptr), 0u);
  // An unknown ident with the default allowed gives 7 and adds no error, which the check on
  // Erreurs below confirms.
  EXPECT_EQ(IdentVersNumero(&DozeZod(), 99, false, 7, true, Erreurs, nullptr), 7u);
  EXPECT_EQ(NumeroVersIdent(&DozeZod(), Compte, true, 0, false, Erreurs, nullptr), Ident);
  EXPECT_FALSE(Erreurs);

  // The same zero becomes an error once the reference is required. The result is 0, since the
  // default was not allowed.
  EXPECT_EQ(IdentVersNumero(&DozeZod(), 0, true, 7, false, Erreurs, nullptr), 0u);
  ASSERT_TRUE(Erreurs);
  // No stored table was passed, so the message puts "Table obsolète et supprimée" where the name
  // of its class would stand.
  EXPECT_EQ(MessagesUTI(Erreurs.get()),
            "Erreur conversion déserialisation Table obsolète et supprimée | Article inexistant TXiDozeZod - IDENT = 0");
  auto Net = NetBase(FBase.get());
  Net->SetVersion(Net->GetVersionProgramme(), true);
  // Being optional excuses a zero, not an unknown value: 42 fails even so. The error joins those
  // already in Erreurs, which is why the text expected next holds both.
  EXPECT_EQ(NumeroVersIdent(&DozeZod(), 42, false, 0, false, Erreurs, Net->NetTable(u"Utilisateur")), 0u);
  EXPECT_EQ(MessagesUTI(Erreurs.get()),
            "Erreur conversion déserialisation Table obsolète et supprimée | Article inexistant TXiDozeZod - IDENT = 0 | "
            "Erreur conversion sérialisation TNetUtilisateur | Article inexistant TXiDozeZod - Numero = 42");
}
// A version-1 file read with the product's interventions: the profile "Bidon" (any case) is
// renamed, the users "ENT" and "SSO" go with their assignments, a revision-5 group's rights are
// converted (element 50 giving 140 and 164, element 0 dropped).
TEST_F(FichierUtilisateurs, AncienFormatAvecLesInterventionsDuProduit) {
  TBytes Profil = ProfilAncienUTI(1, 7);
  // Replaces "Principal" in place. The letters after the fifth remain in the field, but the length
  // byte is now 5 and the reading stops there.
  PoserAnsi(Profil, 4, "bIdOn");
  TBytes Groupe = GroupeAncienUTI(5, 5, GA_Modif);
  // The rights start at 38 in this layout. Element 50 is in byte 50 / 8 = 6, bit 50 % 8 = 2, so
  // this sets the value 4 at offset 44.
  Groupe[38 + 50 / 8] |= 1 << (50 % 8);
  EcrireOctetsFichierUTI(
      FNom, FichierAncienUTI({1, {Profil}},
                             {1,
                              {UtilisateurAncienUTI(1, 3, "Martin", "martin", "Pw"),
                               UtilisateurAncienUTI(1, 4, "Espace", "ENT", "Pw"),
                               UtilisateurAncienUTI(1, 5, "Unique", "sso", "Pw")}},
                             {5, {Groupe}},
                             {2,
                              {AffectationAncienneUTI(1, 7, 5, 3), AffectationAncienneUTI(2, 7, 5, 4),
                               AffectationAncienneUTI(3, 7, 5, 5)}}));
  // Opens by hand instead of through Ouvrir, whose parameter is the recording class of this test,
  // and because these interventions need the new base when they are built.
  FNetLue.reset();
  FLue = TBaseXi::Creer<TBaseXiUtilisateurs>(0, true);
  FNetLue = NetBase(FLue.get(), Construire<TInterventionsBaseUtilisateursVLT>(FLue.get()));
  TRef<IErreur> Erreur;
  FNetLue->Ouvrir(FNom, {GOF_LectureEcriture}, Erreur);
  ASSERT_EQ(MessagesUTI(Erreur.get()), "");

  EXPECT_EQ(Articles<TypeProfilServeur>(*FLue->TableProfilsServeur())[0].Nom, u"MonoProfil");
  const auto Utilisateurs = Articles<TypeUtilisateur>(*FLue->TableUtilisateurs());
  // Both special users are gone, the one stored as "sso" in lower case included.
  ASSERT_EQ(Utilisateurs.size(), 1u);
  EXPECT_EQ(Utilisateurs[0].Ident, 3u);
  const auto Affectations = Articles<TypeAffectationUtilisateur>(*FLue->TableAffectationsUtilisateurs());
  // Assignments 2 and 3 named users 4 and 5 and went with them; the first, for "Martin", stays.
  ASSERT_EQ(Affectations.size(), 1u);
  EXPECT_EQ(Affectations[0].Ident, 1u);
  TypeEnsembleDroitsFonctionnels Attendu;
  // The stored 0xA5 is elements 0, 2, 5 and 7. The conversion drops 0, keeps the three others and
  // turns 50 into 140 and 164.
  for (Byte E : {2, 5, 7, 140, 164}) Attendu.Inclure(E);
  const TBytes Droits = Articles<TypeGroupeUtilisateurs>(*FLue->TableGroupesUtilisateurs())[0].Droits;
  EXPECT_EQ(Droits, Attendu.EnOctets());
}

}  // namespace
}  // namespace qv
