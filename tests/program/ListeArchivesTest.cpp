// The served base's backups and archives: which files of the folders are listed and under which
// relative names, oldest first once sorted; the counts of a card; the way back from a name to a
// file of the folders only; the order read by an administrator (consultation included) as its
// bytes, refused to anyone else; a restore kept under its dated name, a failed one giving the
// former base back, a refused question changing nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "admin/OrdreGetStreamBase.h"
#include "app/GestionnaireFichier.h"
#include "core/base/DateHeure.h"
#include "core/config/DonneesApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/QVPath.h"
#include "program/AdministrationServeur.h"
#include "admin/served/FichiersServeur.h"
#include "admin/served/ListeArchives.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "store/ListeNetBases.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/support/admin/served/AideIHMGestionFichier.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/ordres/InterlocuteurBouclage.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The control set in OrdreListeArchives tells the three clients apart: 5 may read and modify, 7
// may only read, 9 may do neither.
constexpr Integer CGenreListe = 1;
constexpr Cardinal CAdministrateurListe = 5;
constexpr Cardinal CConsultationListe = 7;
constexpr Cardinal CProfesseurListe = 9;

// The file's last-write time set to that local day at noon.
void Dater(const fs::path& AChemin, int AAnnee, int AMois, int AJour) {
  // std::tm counts years from 1900 and months from 0: 13 December 2026 becomes tm_year 126, tm_mon
  // 11, tm_mday 13. The value -1 for tm_isdst lets mktime find out whether summer time applies
  // that day.
  std::tm T{};
  T.tm_year = AAnnee - 1900;
  T.tm_mon = AMois - 1;
  T.tm_mday = AJour;
  T.tm_hour = 12;
  T.tm_isdst = -1;
  const timespec Date{std::mktime(&T), 0};
  // utimensat takes the access time first, then the modification time. A failed ASSERT returns
  // from this helper only; the calling test goes on, marked as failed.
  const timespec Dates[2] = {Date, Date};
  ASSERT_EQ(::utimensat(AT_FDCWD, AChemin.c_str(), Dates, 0), 0) << AChemin;
}

// Each test writes into its own temporary folder. SetUp also replaces process-wide state, the data
// folder and the registered file manager, so TearDown has to undo it, emptying the list of bases
// while the environment still exists.
class ListeArchives : public ::testing::Test {
 protected:
  void SetUp() override {
    FDonneesAvant = DefinirRepertoireDonneesApplication(FDossier.Texte("donnees"));
    fs::create_directories(Bases());
    FEnvironnement = std::make_unique<test::TEnvironnementBasesServeur>();
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInstanciateurGestionnaireFichier::IID,
        TRef<IInterface>(static_cast<IInstanciateurGestionnaireFichier*>(Creer<TInstanciateurGestionnaireFichierServeur>().get())));
    fs::create_directories(Sauvegardes());
    fs::create_directories(Archives());
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
    GetListeBases().Vider();
    FEnvironnement.reset();
    DefinirRepertoireDonneesApplication(FDonneesAvant);
  }
  fs::path Bases() const { return FDossier.Chemin() / "donnees" / "Bases de données"; }
  fs::path Sauvegardes() const { return FDossier.Chemin() / "sauv"; }
  fs::path Archives() const { return FDossier.Chemin() / "arch"; }
  static String Texte(const fs::path& AChemin) { return Utf8VersString(AChemin.string()); }
  // The default content is no base, so its card cannot be read and its four counts stay at 0.
  void Fichier(const fs::path& AChemin, int AAnnee, int AMois, int AJour, const char* AContenu = "pas une base") {
    fs::create_directories(AChemin.parent_path());
    // The temporary stream closes at the end of this statement. The date must be set after that,
    // because a later write would replace it with the present time.
    std::ofstream(AChemin, std::ios::binary) << AContenu;
    Dater(AChemin, AAnnee, AMois, AJour);
  }
  // A school base written at AChemin and unloaded.
  void BaseEcrite(const fs::path& AChemin) {
    // The file is made through the served base, so this helper must run before ServirCollege: it
    // ends by unloading what is served. It is written under a passing name, then moved to its
    // place.
    TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
    TRef<IErreur> Erreur;
    const fs::path Ecrite = Bases() / "Modele.vlt";
    Servie->Creer(Texte(Ecrite), {}, Erreur);
    test::TEnvironnementBasesServeur::Verifier(Erreur);
    test::TEnvironnementBasesServeur::EcrireEtDecharger(Servie);
    fs::create_directories(AChemin.parent_path());
    fs::rename(Ecrite, AChemin);
  }
  // "College.vlt" served, its backups and archives in the fixture's folders.
  void ServirCollege() {
    TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
    TRef<IErreur> Erreur;
    Servie->Creer(Texte(Bases() / "College.vlt"), {}, Erreur);
    test::TEnvironnementBasesServeur::Verifier(Erreur);
    TParametresTachesAuto* Taches = ParametresTachesAutoDe(Servie->GetBaseXi());
    ASSERT_NE(Taches, nullptr);
    // The settings are copied, changed in one field and set again, so the other backup and archive
    // settings keep their values; changing the copy alone would leave the base as it was.
    TypeParametresSauvegarde S = Taches->GetParametresSauvegarde();
    S.RepertoireSauvegarde = Texte(Sauvegardes());
    Taches->SetParametresSauvegarde(S);
    TypeParametresArchivageVeltrac A = Taches->GetParametresArchivage();
    A.RepertoireArchivage = Texte(Archives());
    Taches->SetParametresArchivage(A);
  }
  // The usual fixture: two backups of the base and one of another, an archive day with the
  // base, one without it, one with another base, a file directly in the archive folder.
  void FichiersDuCollege() {
    // College2.sauv is written before College.sauv yet dated a day later, so creation order cannot
    // pass for date order. Three files are to be listed, the two backups and the archive of 10
    // December; the rest have another base's name, another extension, no day folder, or are
    // folders.
    Fichier(Sauvegardes() / "College2.sauv", 2026, 12, 14);
    Fichier(Sauvegardes() / "College.sauv", 2026, 12, 13);
    Fichier(Sauvegardes() / "Autre.sauv", 2026, 12, 1);
    Fichier(Sauvegardes() / "College.txt", 2026, 12, 1);
    fs::create_directories(Sauvegardes() / "College3.sauv");
    Fichier(Archives() / "2026-12-10" / "College.arch", 2026, 12, 10);
    fs::create_directories(Archives() / "2026-12-11");
    Fichier(Archives() / "2026-12-12" / "Autre.arch", 2026, 12, 12);
    Fichier(Archives() / "College.arch", 2026, 12, 9);
  }

  // FDossier is declared first and so destroyed last. FEnvironnement is a pointer because it is
  // built only in SetUp, once the data folder points into FDossier.
  test::DossierTemporaire FDossier;
  String FDonneesAvant;
  std::unique_ptr<test::TEnvironnementBasesServeur> FEnvironnement;
};

std::vector<String> Noms(const TArrayOfTypeAffichageListeArchi& AListe) {
  std::vector<String> N;
  for (const auto& E : AListe) N.push_back(E.CheminCompletBase);
  return N;
}

TEST_F(ListeArchives, LesFichiersDeLaBaseSeulsSousDesNomsRelatifs) {
  FichiersDuCollege();
  // The link has a fitting name and leads to a real backup, yet the count below stays at 3: a
  // symbolic link is not listed.
  fs::create_symlink(Sauvegardes() / "College.sauv", Sauvegardes() / "CollegeLien.sauv");
  const TArrayOfTypeAffichageListeArchi Liste =
      ListerArchives(Texte(Bases() / "College.vlt"), Texte(Sauvegardes()), Texte(Archives()));
  ASSERT_EQ(Liste.size(), 3u) << testing::PrintToString(Noms(Liste));
  const TArrayOfTypeAffichageListeArchi Triee = TrierParDate(Liste);
  EXPECT_EQ(Noms(Triee), (std::vector<String>{u"2026-12-10/College.arch", u"College.sauv", u"College2.sauv"}));
  EXPECT_EQ(Triee[0].TypeArchi, TypeEnumereTypeArchi::Archive);
  EXPECT_EQ(Triee[1].TypeArchi, TypeEnumereTypeArchi::Sauvegarde);
  EXPECT_EQ(Triee[2].TypeArchi, TypeEnumereTypeArchi::Sauvegarde);
  Word A = 0, M = 0, J = 0;
  DecodeDate(Triee[1].DateArchi, A, M, J);
  EXPECT_EQ((std::vector<Word>{A, M, J}), (std::vector<Word>{2026, 12, 13}));
  // Unreadable cards.
  for (const auto& E : Liste) EXPECT_EQ(E.NbDevoirs + E.NbAbsences + E.NbNotes + E.NbApprec, 0u);
  // Missing folders list nothing.
  EXPECT_TRUE(ListerArchives(Texte(Bases() / "College.vlt"), Texte(FDossier.Chemin() / "absent"), u"").empty());
}

TEST_F(ListeArchives, ComptesDUneCarte) {
  TypeAffichageListeArchi E;
  ComptesDepuisCarte(u"<CARTEIDENTITE><VERSION>DORVAN20</VERSION><NBDEVOIRS>4</NBDEVOIRS>"
                     u"<NBABSENCESRESSOURCES>8</NBABSENCESRESSOURCES><NBABSENCESELEVES>3</NBABSENCESELEVES>"
                     u"<NBNOTES>12</NBNOTES><NBAPPREC>-2</NBAPPREC></CARTEIDENTITE>",
                     E);
  // The absences come from NBABSENCESELEVES, 3, and not from NBABSENCESRESSOURCES, 8; the negative
  // NBAPPREC, -2, becomes 0, as the field is unsigned and would otherwise hold a huge number.
  EXPECT_EQ((std::vector<Cardinal>{E.NbDevoirs, E.NbAbsences, E.NbNotes, E.NbApprec}), (std::vector<Cardinal>{4, 3, 12, 0}));
  // E still holds 4, 3 and 12 from the first card: a card cut short must reset them, not leave
  // them in place.
  ComptesDepuisCarte(u"<CARTEIDENTITE><NBDEVOIRS>", E);
  EXPECT_EQ(E.NbDevoirs + E.NbAbsences + E.NbNotes + E.NbApprec, 0u);
}

TEST_F(ListeArchives, UnNomNeSortPasDeSonDossier) {
  FichiersDuCollege();
  // The file exists one level above the backups, so ../secret.sauv is refused for where it leads
  // and not because nothing is there.
  Fichier(FDossier.Chemin() / "secret.sauv", 2026, 1, 1);
  const String S = Texte(Sauvegardes()), Ar = Texte(Archives());
  const auto Chemin = [&](TypeEnumereTypeArchi AType, const char16_t* ANom) {
    TypeAffichageListeArchi E;
    E.TypeArchi = AType;
    E.CheminCompletBase = ANom;
    return CheminArchive(E, S, Ar);
  };
  constexpr auto Sauv = TypeEnumereTypeArchi::Sauvegarde;
  constexpr auto Arch = TypeEnumereTypeArchi::Archive;
  EXPECT_EQ(Chemin(Sauv, u"College.sauv"), Texte(Sauvegardes() / "College.sauv"));
  EXPECT_EQ(Chemin(Arch, u"2026-12-10/College.arch"), Texte(Archives() / "2026-12-10" / "College.arch"));
  // The third name is a real file, but of the archives: the kind decides which folder is searched,
  // and a name of one kind is not found under the other.
  for (const char16_t* Refuse : {u"../secret.sauv", u"/etc/passwd", u"2026-12-10/College.arch", u"Absente.sauv", u""})
    EXPECT_EQ(Chemin(Sauv, Refuse), u"") << StringVersUtf8(Refuse);
  // Each of these leads to an existing file. The first lacks its day folder, the second leaves the
  // archives, and the third ends inside them but passes through a parent step, which is enough to
  // refuse it.
  for (const char16_t* Refuse : {u"College.arch", u"../sauv/College.sauv", u"2026-12-10/../2026-12-10/College.arch"})
    EXPECT_EQ(Chemin(Arch, Refuse), u"") << StringVersUtf8(Refuse);
}

class OrdreListeArchives : public ListeArchives {
 protected:
  // The base fixture comes first, because FEnvironnement and its manager exist only after it; the
  // order, the server's interlocutor and the control are then in place before a test sends
  // anything.
  void SetUp() override {
    ListeArchives::SetUp();
    DeclarerOrdreRechercherInfosArchive();
    FEnvironnement->FGestionnaire->EnregistrerInterlocuteur({CGenreListe}, TRef<IInterlocuteur>(Creer<TInterlocuteur>(CGenreListe, nullptr)));
    DefinirControleAdministrateurOrdresBase([](Integer AClient, bool AModification) {
      return AClient == CAdministrateurListe || (AClient == CConsultationListe && !AModification);
    });
  }
  void TearDown() override {
    // The control and the interlocutors are removed first: once the base TearDown has run,
    // FEnvironnement is null.
    DefinirControleAdministrateurOrdresBase({});
    FEnvironnement->FGestionnaire->ViderInterlocuteurs();
    ListeArchives::TearDown();
  }
  TTransportOrdresReseau FTransport;
};

// The entry as the reply carries it, written by hand.
void Attendu(std::vector<Byte>& AOctets, Byte AType, TDateTime ADate, const std::string& ANom) {
  // One entry is a kind byte, the 8 bytes of the date, four 4-byte counts, a 4-byte length and the
  // name in UTF-8. College.sauv, 12 bytes long, thus takes 1 + 8 + 16 + 4 + 12 = 41 bytes.
  AOctets.push_back(AType);
  const Byte* D = reinterpret_cast<const Byte*>(&ADate);
  AOctets.insert(AOctets.end(), D, D + 8);
  AOctets.insert(AOctets.end(), 16, 0);
  const Integer Taille = static_cast<Integer>(ANom.size());
  const Byte* T = reinterpret_cast<const Byte*>(&Taille);
  AOctets.insert(AOctets.end(), T, T + 4);
  AOctets.insert(AOctets.end(), ANom.begin(), ANom.end());
}

TEST_F(OrdreListeArchives, LuParUnAdministrateurOctetParOctet) {
  FichiersDuCollege();
  ServirCollege();
  // Without arguments, ListerArchives works on the served base and the folders in its settings,
  // hence ServirCollege before it.
  const TArrayOfTypeAffichageListeArchi Local = ListerArchives();
  ASSERT_EQ(Local.size(), 3u);
  for (const Cardinal Client : {CAdministrateurListe, CConsultationListe}) {
    const auto Client1 = Creer<test::TInterlocuteurBouclageEssai>(FTransport, CGenreListe, Client);
    std::unique_ptr<TOrdreRechercherInfosArchive> Ordre(
        Construire<TOrdreRechercherInfosArchive>(TRef<IInterlocuteur>(Client1.get())));
    TRef<IResultat> Resultat;
    Ordre->Executer(nullptr, 0, Resultat);
    EXPECT_EQ(Ordre->Resultat, Local);
    std::vector<Byte> Octets = {3, 0, 0, 0};
    for (const auto& E : Local)
      Attendu(Octets, static_cast<Byte>(E.TypeArchi), E.DateArchi, StringVersUtf8(E.CheminCompletBase));
    // The reply may carry other bytes ahead of the list, so only its tail is compared; the size is
    // checked first because stepping back past the start would be undefined.
    ASSERT_GE(Client1->Reponse.size(), Octets.size());
    EXPECT_EQ(std::vector<Byte>(Client1->Reponse.end() - static_cast<std::ptrdiff_t>(Octets.size()), Client1->Reponse.end()),
              Octets);
    // No path of the server travels.
    const std::string Reponse(Client1->Reponse.begin(), Client1->Reponse.end());
    EXPECT_EQ(Reponse.find(FDossier.Chemin().string()), std::string::npos);
  }
  EXPECT_THROW(test::EnvoyerParBouclage<TOrdreRechercherInfosArchive>(FTransport, CGenreListe, CProfesseurListe), Exception);
}

TEST_F(OrdreListeArchives, UneReponseTronqueeOuDemesureeEstRefusee) {
  TOrdreRechercherInfosArchive Ecrit(false);
  TypeAffichageListeArchi E;
  E.CheminCompletBase = u"College.sauv";
  Ecrit.Resultat = {E};
  TMemoryStream Flux;
  {
    TBinaryFormatter Ecrivain(&TEncoding::UTF8(), true, &Flux);
    Ecrit.SerialiserReponse(&Ecrivain, nullptr);
  }
  const TBytes Tout(Flux.Memory(), Flux.Memory() + Flux.GetSize());
  const auto Relire = [](const TBytes& AOctets) {
    TMemoryStream F;
    F.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
    F.SetPosition(0);
    TBinaryFormatter Lecteur(&TEncoding::UTF8(), true, &F);
    TOrdreRechercherInfosArchive Lu(false);
    Lu.DeserialiserReponse(&Lecteur, nullptr);
    return Lu.Resultat;
  };
  EXPECT_EQ(Relire(Tout), Ecrit.Resultat);
  // Three bytes less leave 9 of the name's 12 while its length still says 12.
  EXPECT_THROW(Relire(TBytes(Tout.begin(), Tout.end() - 3)), Exception);
  // A count beyond what a reply may hold, and a kind that is neither.
  const size_t Compte = Tout.size() - (4 + 1 + 8 + 16 + 4 + 12);
  TBytes Enorme = Tout;
  // The count's last byte is its highest: 01 00 00 7F reads as 2,130,706,433 entries.
  Enorme[Compte + 3] = 0x7F;
  EXPECT_THROW(Relire(Enorme), Exception);
  TBytes Genre = Tout;
  Genre[Compte + 4] = 2;
  EXPECT_THROW(Relire(Genre), Exception);
}

class RestaurationArchive : public ListeArchives {
 protected:
  TRef<test::TIHMEssai> FIHM = Creer<test::TIHMEssai>();
  // The search goes through the served base's folders, so ServirCollege must have run. A missing
  // name marks the test as failed and gives a default entry, without stopping the caller.
  TypeAffichageListeArchi Entree(const char* ANom) {
    for (const auto& E : ListerArchives())
      if (E.CheminCompletBase == Utf8VersString(ANom)) return E;
    ADD_FAILURE() << ANom;
    return {};
  }
  static String NomServi() {
    TNetBase* B = GetNetBaseParNumero(0);
    return B && B->EstChargee() ? B->GetNomFichier() : String();
  }
};

TEST_F(RestaurationArchive, ConfirmeeGardeeSousSonNomDate) {
  BaseEcrite(Sauvegardes() / "College.sauv");
  // Dated after the move, since the name expected below is built from this day, as 13-12-2026.
  Dater(Sauvegardes() / "College.sauv", 2026, 12, 13);
  ServirCollege();
  String Question;
  EXPECT_TRUE(RestaurerArchive(Entree("College.sauv"), TRef<IIHMGestionFichier>(FIHM.get()), [&](const String& Q) {
    Question = Q;
    return true;
  }));
  EXPECT_NE(Question.find(u"College.vlt"), String::npos) << StringVersUtf8(Question);
  EXPECT_EQ(NomServi(), Texte(Bases() / "College_SauvegardeDu13-12-2026.vlt"));
  EXPECT_TRUE(fs::exists(Bases() / "College_SauvegardeDu13-12-2026.vlt"));
}

TEST_F(RestaurationArchive, EchoueeOuRefuseeLaisseLaBaseEnService) {
  // The file has a listed name but no base in it, so even a confirmed restore has to fail.
  Fichier(Sauvegardes() / "College2.sauv", 2026, 12, 14);
  ServirCollege();
  TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
  TRef<IErreur> Erreur;
  Servie->Ecrire(nullptr, nullptr, Erreur);
  test::TEnvironnementBasesServeur::Verifier(Erreur);
  Servie->GetHookEcritureDirecte()();
  const String Ancienne = NomServi();
  // With no base loaded, NomServi would give the same empty name before and after, and the
  // comparisons below would pass for nothing.
  ASSERT_FALSE(Ancienne.empty());
  // The same entry is tried twice: first the answer is no, then it is yes and the file's content
  // makes the restore fail. Both must return false and leave the former base served.
  EXPECT_FALSE(RestaurerArchive(Entree("College2.sauv"), TRef<IIHMGestionFichier>(FIHM.get()), [](const String&) { return false; }));
  EXPECT_EQ(NomServi(), Ancienne);
  EXPECT_FALSE(RestaurerArchive(Entree("College2.sauv"), TRef<IIHMGestionFichier>(FIHM.get()), [](const String&) { return true; }));
  EXPECT_EQ(NomServi(), Ancienne);
}

}  // namespace
}  // namespace qv
