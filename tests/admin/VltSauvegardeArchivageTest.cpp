// The backups' and archives' names, schedules and purges, and the copy that writes them.
#include "admin/VltSauvegardeArchivage.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "admin/LecteurZip.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Builds a date to the minute, with seconds and milliseconds at zero. A call with three arguments
// means midnight, so Le(2012, 3, 7) is the very start of 7 March.
TDateTime Le(Word AAnnee, Word AMois, Word AJour, Word AHeure = 0, Word AMinute = 0) {
  return EncodeDateTime(AAnnee, AMois, AJour, AHeure, AMinute, 0, 0);
}

// The task's counter as it runs: incremented before each backup, then made a slot.
TEST(VltSauvegarde, CreneauxEtNomsSousUneHorlogeInjectee) {
  // Compteur is the value after the task's increment, which is why the row for counter 4 holds 5:
  // with 4 slots, 5 is past the last one and wraps to 1. Zero and negative counters also land on
  // slot 1, and a counter equal to the frequency keeps its slot, as 24 of 24 shows.
  struct TCas {
    const char* Nom;
    Integer Frequence;
    Integer Compteur;
    Integer Creneau;
  } Cas[] = {
      {"0 a day: slot 1 only", 0, 2, 1},     {"0 a day, counter 1", 0, 1, 1}, {"4 with counter 4 goes to 1", 4, 5, 1},
      {"4, counter 3 after 2", 4, 3, 3},     {"counter 0 is 1", 24, 0, 1},     {"negative counter", 24, -3, 1},
      {"24th slot kept", 24, 24, 24},
  };
  // The call takes the counter first and the frequency second, the reverse of the field order in
  // the table.
  for (const TCas& C : Cas) EXPECT_EQ(CreneauSauvegarde(C.Compteur, C.Frequence), C.Creneau) << C.Nom;

  // 24 a day: College01.sauv … College24.sauv, then College01.sauv again.
  Integer Compteur = 0;
  std::vector<String> Noms;
  for (int I = 0; I < 25; ++I) {
    // The slot returned is stored back as the next counter, as the task does. On the 25th turn the
    // counter is 24, 24 + 1 gives 25, and the result is 1 again.
    Compteur = CreneauSauvegarde(Compteur + 1, 24);
    // The name drops the folder and the .vlt extension of the base's path, then adds the slot on
    // two digits, so slots 1 to 9 carry a leading zero.
    Noms.push_back(NomFichierSauvegarde(u"/srv/bases/College.vlt", Compteur));
  }
  EXPECT_EQ(Noms.front(), u"College01.sauv");
  EXPECT_EQ(Noms[8], u"College09.sauv");
  EXPECT_EQ(Noms[23], u"College24.sauv");
  EXPECT_EQ(Noms[24], u"College01.sauv");

  // The schedule: a day by the frequency (by 4 for 0), after the last backup.
  const TDateTime Maintenant = Le(2012, 3, 7, 10, 30);
  // A TDateTime counts days, so 4 backups a day are steps of 0.25 and the initial point 1.0 / 48
  // is 00:30. From there an hourly plan runs 00:30, 01:30 and so on to 10:30, and a last backup at
  // 10:30 gives 11:30. With no backup yet, the answer is 06:00 although it is already 10:30. The
  // last two rows differ by the flag alone: the hourly step becomes one minute, so after 00:10
  // comes 00:11 instead of 01:00.
  struct TPlan {
    const char* Nom;
    Integer Frequence;
    TDateTime PointInitial;
    TDateTime Derniere;
    bool EnMinutes;
    TDateTime Prochaine;
  } Plans[] = {
      {"0 a day: every six hours", 0, 0, Le(2012, 3, 7, 6), false, Le(2012, 3, 7, 12)},
      {"4 a day, nothing yet", 4, 0, 0, false, Le(2012, 3, 7, 6)},
      {"24 a day from 00:30", 24, 1.0 / 48, Le(2012, 3, 7, 10, 30), false, Le(2012, 3, 7, 11, 30)},
      {"in minutes", 24, 0, Le(2012, 3, 7, 0, 10), false, Le(2012, 3, 7, 1)},
      {"minutes option", 24, 0, Le(2012, 3, 7, 0, 10), true, Le(2012, 3, 7, 0, 11)},
  };
  // Dates are floating-point sums of fractions such as 1/24, so exact equality would be fragile.
  // The tolerance of 1e-6 day is a little under a tenth of a second.
  for (const TPlan& P : Plans)
    EXPECT_NEAR(ProchaineSauvegarde(Maintenant, P.PointInitial, P.Frequence, P.Derniere, P.EnMinutes), P.Prochaine, 1e-6)
        << P.Nom;
  // The second argument gives a time of day. At 10:30, 08:00 has gone by and the result moves to 8
  // March.
  EXPECT_NEAR(ProchainArchivage(Maintenant, 8.0 / 24), Le(2012, 3, 8, 8), 1e-6) << "08:00 is past";
  // 22:00 is still ahead at 10:30, so the archive stays on 7 March even though the hour was given
  // with a date in 2000.
  EXPECT_NEAR(ProchainArchivage(Maintenant, Le(2000, 1, 1, 22)), Le(2012, 3, 7, 22), 1e-6) << "the hour's day dropped";
}

TEST(VltSauvegarde, LaPurgeNeRetireQueLesCreneauxDeTropDeLaBase) {
  DossierTemporaire D;
  // With 4 slots, just College05.sauv and College24.sauv are surplus here. The other names miss
  // the pattern by one trait each: another base, one digit, no digits, a temporary's suffix, a
  // lower-case initial, or a longer base name that ends in College.
  for (const char* Nom : {"College01.sauv", "College04.sauv", "College05.sauv", "College24.sauv", "Lycee09.sauv",
                          "College9.sauv", "College.sauv", "College05.sauv.tmp-1", "college06.sauv", "AutreCollege07.sauv"})
    D.Ecrire(std::string("s/") + Nom, "x");
  // A folder and, next, a link take slot names above 4, so the name alone must not be enough for
  // deletion.
  fs::create_directories(D.Chemin() / "s" / "College06.sauv");
  fs::create_symlink(D.Chemin() / "s" / "Lycee09.sauv", D.Chemin() / "s" / "College07.sauv");
  // The result lists the names removed, in sorted order. Slot 4 equals the limit and is kept.
  EXPECT_EQ(PurgerSauvegardesHorsCreneaux(D.Texte("s"), u"College", 4),
            (std::vector<String>{u"College05.sauv", u"College24.sauv"}));
  // symlink_status looks at the link itself, so College07.sauv is checked as an entry of its own
  // and not through the file it leads to.
  for (const char* Reste : {"College01.sauv", "College04.sauv", "Lycee09.sauv", "College9.sauv", "College.sauv",
                            "College05.sauv.tmp-1", "college06.sauv", "AutreCollege07.sauv", "College06.sauv", "College07.sauv"})
    EXPECT_TRUE(fs::exists(fs::symlink_status(D.Chemin() / "s" / Reste))) << Reste;
  // 0 a day keeps slot 1 only.
  EXPECT_EQ(PurgerSauvegardesHorsCreneaux(D.Texte("s"), u"College", 0), (std::vector<String>{u"College04.sauv"}));
  // A backup folder that does not exist yields an empty list, not an exception.
  EXPECT_TRUE(PurgerSauvegardesHorsCreneaux(D.Texte("absent"), u"College", 4).empty());
  // A base kept one file per table: a slot's other files go with it.
  for (const char* Nom : {"College01.TLG", "College02.TLG", "College02.DEP", "College02.doc", "Lycee02.TLG"})
    D.Ecrire(std::string("s/") + Nom, "x");
  // The limit is now 1, so slot 2 goes for the extensions passed in. College02.doc stays because
  // .doc is not among them, and Lycee02.TLG because it belongs to another base.
  EXPECT_EQ(PurgerSauvegardesHorsCreneaux(D.Texte("s"), u"College", 1, {u".TLG", u".DEP"}),
            (std::vector<String>{u"College02.DEP", u"College02.TLG"}));
  for (const char* Reste : {"College01.TLG", "College02.doc", "Lycee02.TLG"}) EXPECT_TRUE(fs::exists(D.Chemin() / "s" / Reste)) << Reste;
}

TEST(VltArchivage, DossiersDeJourEtPurgeDesAnciens) {
  // Month comes first, then day, then year, with no leading zeros.
  EXPECT_EQ(NomRepertoireJourArchivage(Le(2012, 3, 7)), u"3-7-2012");
  EXPECT_EQ(NomRepertoireJourArchivage(Le(2012, 12, 25)), u"12-25-2012");
  // Reading accepts the form that the naming function writes and refuses near variants: padded
  // numbers, a day that the month lacks, a year of 0 or of five digits, trailing text. This
  // strictness matters because the purge deletes folders on the strength of their names.
  struct TLu {
    const char* Nom;
    bool Date;
  } Lus[] = {{"3-7-2012", true}, {"12-31-1999", true}, {"03-07-2012", false}, {"3-7-0", false}, {"2-30-2012", false},
             {"3-7-2012x", false}, {"3--7-2012", false}, {"-", false}, {"a-b-c", false}, {"3-7-20120", false}, {"", false}};
  for (const TLu& L : Lus) {
    TDateTime Date = 0;
    EXPECT_EQ(LireRepertoireJourArchivage(Utf8VersString(L.Nom), Date), L.Date) << L.Nom;
  }

  DossierTemporaire D;
  // Four folders are valid days holding this base's archive. 03-01-2012 is older than all of them
  // but is padded, so it does not count as a day and must survive.
  for (const char* Jour : {"3-4-2012", "3-5-2012", "3-6-2012", "3-7-2012", "03-01-2012"})
    D.Ecrire(std::string("a/") + Jour + "/College.arch", "x");
  D.Ecrire("a/2-1-2012/Lycee.arch", "x");       // another base's day
  D.Ecrire("a/bilan-mars/College.arch", "x");   // a "-" that is no date
  D.Ecrire("a/1-1-2012", "a file");             // no folder
  fs::create_directory_symlink(D.Chemin() / "a" / "3-4-2012", D.Chemin() / "a" / "1-2-2012");
  std::vector<String> Echecs;
  // A limit of 2 leaves the two newest days, 3-6 and 3-7. Echecs is filled by the call with what
  // could not be removed, so an empty list is part of the expected result.
  DetruireAnciennesArchives(D.Texte("a"), u"College.arch", 2, Echecs);
  EXPECT_TRUE(Echecs.empty());
  // The whole day folder disappears, not just the archive inside it.
  for (const char* Parti : {"3-4-2012", "3-5-2012"}) EXPECT_FALSE(fs::exists(D.Chemin() / "a" / Parti)) << Parti;
  for (const char* Reste : {"3-6-2012", "3-7-2012", "03-01-2012", "2-1-2012", "bilan-mars", "1-1-2012"})
    EXPECT_TRUE(fs::exists(D.Chemin() / "a" / Reste)) << Reste;
  // 0 keeps the newest, the one just written.
  DetruireAnciennesArchives(D.Texte("a"), u"College.arch", 0, Echecs);
  // With 3-6 and 3-7 left, a limit of 0 removes 3-6 and still spares 3-7, so a purge run after an
  // archive cannot delete that archive.
  EXPECT_FALSE(fs::exists(D.Chemin() / "a" / "3-6-2012"));
  EXPECT_TRUE(fs::exists(D.Chemin() / "a" / "3-7-2012" / "College.arch"));
}

TEST(VltArchivage, ZipDesDossiersPresentsRelatifsASaRacine) {
  DossierTemporaire D;
  D.Ecrire("r/PHOTO/12/Eleves/1.jpg", "jpg1");
  D.Ecrire("r/PHOTO/12/Eleves/note.txt", "no");
  D.Ecrire("r/PHOTO/12/Profs/2.jpg", "jpg2");
  const String Zip = D.Texte("PHOTO.zip");
  // Each item gives a root, a folder to take and a file pattern. The pattern leaves out note.txt,
  // and the absent folder is skipped without an error.
  EXPECT_EQ(ZipperDossiersArchive(Zip, {{D.Texte("r"), D.Texte("r/PHOTO/12/Eleves"), u"*.jpg"},
                                        {D.Texte("r"), D.Texte("r/PHOTO/12/Profs"), u"*.jpg"},
                                        {D.Texte("r"), D.Texte("r/absent"), u"*.jpg"}}),
            2);
  // The zip is read back so that the names compared are those stored in it: relative to the root
  // r, not to each folder, and in the order the folders were given.
  TArchiveZipLue Lue;
  Lue.Ouvrir(Zip);
  std::vector<String> Noms;
  for (const TEntreeZipLue& E : Lue.Entrees()) Noms.push_back(E.Nom);
  EXPECT_EQ(Noms, (std::vector<String>{u"PHOTO/12/Eleves/1.jpg", u"PHOTO/12/Profs/2.jpg"}));
  // When no listed folder exists the result is 0 and no file is created, so a caller must not
  // expect a zip after a 0.
  EXPECT_EQ(ZipperDossiersArchive(D.Texte("vide.zip"), {{D.Texte("r"), D.Texte("r/absent"), u"*"}}), 0);
  EXPECT_FALSE(fs::exists(D.Chemin() / "vide.zip")) << "no folder, no zip";
}

// What a copy killed before its rename leaves: only this base's temporaries go, in the backup
// folder, in the archive's day folders and in the special archives' folder.
TEST(VltSauvegarde, LesTemporairesLaissesDeLaBaseSeulsSontSupprimes) {
  // A temporary's name is its target's name, then .tmp- and exactly six letters or digits. The
  // function gives back the target, or an empty string for anything else: five or seven
  // characters, an underscore, upper-case TMP, or no target in front.
  EXPECT_EQ(CibleTemporaireCopie(u"College03.sauv.tmp-a1B2c3"), u"College03.sauv");
  for (const char16_t* Pas : {u"College03.sauv.tmp-a1B2c", u"College03.sauv.tmp-a1B2c3d", u"College03.sauv.tmp-a1B2_3",
                              u".tmp-a1B2c3", u"College03.sauv.TMP-a1B2c3", u"College03.sauv"})
    EXPECT_EQ(CibleTemporaireCopie(Pas), u"") << StringVersUtf8(Pas);

  DossierTemporaire D;
  const std::vector<const char*> Partis = {"s/College03.sauv.tmp-a1B2c3", "s/College24.sauv.tmp-ZZZZZZ",
                                           "s/College03.TLG.tmp-q9q9q9",  "a/3-7-2012/College.arch.tmp-Abc123",
                                           "a/3-7-2012/College.TLG.tmp-Abc124", "a/12-1-2011/College.arch.tmp-000000"};
  // Each survivor breaks one condition. In s the target must be a two-digit slot of this base with
  // a known extension; in a the file must sit in a folder named as a valid day; in z the name must
  // be dated and the folder must hold this base's copy, which is why the one with Lycee.vlt stays.
  const std::vector<const char*> Restes = {
      "s/College03.sauv",           "s/Lycee03.sauv.tmp-a1B2c3",   "s/College3.sauv.tmp-a1B2c3",
      "s/College03.sauv.tmp-a1B2c", "s/College03.sauv.tmp-a1B2c3d", "s/College03.doc.tmp-a1B2c3",
      "s/college03.sauv.tmp-a1B2c3", "s/College03.sauv.$$$",        "a/3-7-2012/College.arch",
      "a/3-7-2012/Lycee.arch.tmp-Abc123", "a/bilan-mars/College.arch.tmp-Abc123", "a/College.arch.tmp-Abc123",
      "z/2012_03_07_12_00.zip",     "z/2012_03_07_12_00.zip.tmp-Rien00/Lycee.vlt", "z/notes.zip.tmp-Abc123/College.vlt"};
  for (const char* F : Partis) D.Ecrire(F, "x");
  for (const char* F : Restes) D.Ecrire(F, "x");
  // In the special archives' folder the temporary is a directory. Its name carries a date and no
  // base, so the College.vlt inside is what ties it to this base. The _1 form of the name counts
  // as well.
  D.Ecrire("z/2012_03_07_12_00.zip.tmp-Ab12Cd/College.vlt", "copie");
  D.Ecrire("z/2012_03_07_12_00_1.zip.tmp-Ab12Ce/College.vlt", "copie");
  // A link named as a temporary, to a file outside: the link is not followed, the file stays.
  D.Ecrire("dehors.txt", "ailleurs");
  fs::create_symlink(D.Chemin() / "dehors.txt", D.Chemin() / "s" / "College05.sauv.tmp-LIEN00");
  fs::create_directories(D.Chemin() / "s" / "College06.sauv.tmp-DOSSIE");

  // .sauv files are covered without being listed; the argument adds the other extensions. Upper
  // case sorts before lower case, so .TLG comes ahead of .sauv.
  EXPECT_EQ(SupprimerTemporairesSauvegardes(D.Texte("s"), u"College", {u".TLG"}),
            (std::vector<String>{u"College03.TLG.tmp-q9q9q9", u"College03.sauv.tmp-a1B2c3", u"College24.sauv.tmp-ZZZZZZ"}));
  // Names come back relative to the archive folder and sorted as text, which puts 12-1-2011 before
  // 3-7-2012 by character, not by date.
  EXPECT_EQ(SupprimerTemporairesArchives(D.Texte("a"), u"College", {u".TLG"}),
            (std::vector<String>{u"12-1-2011/College.arch.tmp-000000", u"3-7-2012/College.TLG.tmp-Abc124",
                                 u"3-7-2012/College.arch.tmp-Abc123"}));
  EXPECT_EQ(SupprimerTemporairesArchivesSpeciales(D.Texte("z"), u"College.vlt"),
            (std::vector<String>{u"2012_03_07_12_00.zip.tmp-Ab12Cd", u"2012_03_07_12_00_1.zip.tmp-Ab12Ce"}));
  for (const char* F : Partis) EXPECT_FALSE(fs::exists(D.Chemin() / F)) << F;
  for (const char* F : Restes) EXPECT_TRUE(fs::exists(D.Chemin() / F)) << F;
  EXPECT_EQ(D.Lire("dehors.txt"), "ailleurs");
  EXPECT_TRUE(fs::is_symlink(D.Chemin() / "s" / "College05.sauv.tmp-LIEN00"));
  // In the backup folder a directory with a temporary's name is left alone, unlike in the special
  // archives' folder.
  EXPECT_TRUE(fs::is_directory(D.Chemin() / "s" / "College06.sauv.tmp-DOSSIE"));
  EXPECT_TRUE(SupprimerTemporairesSauvegardes(D.Texte("absent"), u"College").empty());
}

// What a zip writer killed before its end leaves (its GUID-named new file and libzip's temporary
// of it) goes from the day folders holding this base's archive and from the special archives'
// folder; any other name, a link, a folder, or a day folder without this base's archive stays.
TEST(VltSauvegarde, LesProvisoiresDesZipsLaissesSontSupprimes) {
  // The accepted name is 32 upper-case hexadecimal digits and .zip, optionally followed by a dot
  // and six letters or digits. The refused list varies one trait at a time: 31 or 33 digits, lower
  // case, a wrong suffix length, an underscore.
  const std::string Guid = "0123456789ABCDEF0123456789ABCDEF";
  EXPECT_TRUE(EstProvisoireEcrivainZip(Utf8VersString(Guid + ".zip")));
  EXPECT_TRUE(EstProvisoireEcrivainZip(Utf8VersString(Guid + ".zip.a1B2c3")));
  for (const std::string& Pas : std::vector<std::string>{Guid.substr(1) + ".zip", "0123456789abcdef0123456789abcdef.zip", Guid + "0.zip",
                                 Guid + ".ZIP", Guid + ".zip.a1B2c", Guid + ".zip.a1B2c3d", Guid + ".zip.a1_2c3",
                                 Guid + ".zip.tmp-a1B2c3", Guid, "PHOTO.zip"})
    EXPECT_FALSE(EstProvisoireEcrivainZip(Utf8VersString(Pas))) << Pas;

  DossierTemporaire D;
  const std::vector<std::string> Partis = {"a/3-7-2012/" + Guid + ".zip", "a/3-7-2012/" + Guid + ".zip.x0Y1z2",
                                           "z/" + Guid + ".zip", "z/FEDCBA9876543210FEDCBA9876543210.zip.Ab12Cd"};
  // These names do not say which base they serve, so in a day folder College.arch must be present
  // beside them. The same name therefore stays in 3-8-2012, which holds just Lycee.arch, and in
  // bilan, which is not a day.
  const std::vector<std::string> Restes = {"a/3-7-2012/College.arch",     "a/3-7-2012/PHOTO.zip",
                                           "a/3-8-2012/Lycee.arch",       "a/3-8-2012/" + Guid + ".zip",
                                           "a/bilan/College.arch",        "a/bilan/" + Guid + ".zip",
                                           "z/2012_03_07_12_00.zip",      "z/" + Guid + ".zip.tmp-Ab12Cd",
                                           "z/notes.zip"};
  for (const std::string& F : Partis) D.Ecrire(F, "x");
  for (const std::string& F : Restes) D.Ecrire(F, "x");
  D.Ecrire("dehors.zip", "ailleurs");
  // The link and, next, the folder have fully valid names, so they can survive only through a
  // check of the entry's type.
  fs::create_symlink(D.Chemin() / "dehors.zip", D.Chemin() / "z" / ("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA.zip"));
  fs::create_directories(D.Chemin() / "z" / "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB.zip");

  EXPECT_EQ(SupprimerTemporairesArchives(D.Texte("a"), u"College"),
            (std::vector<String>{Utf8VersString("3-7-2012/" + Guid + ".zip"), Utf8VersString("3-7-2012/" + Guid + ".zip.x0Y1z2")}));
  EXPECT_EQ(SupprimerTemporairesArchivesSpeciales(D.Texte("z"), u"College.vlt"),
            (std::vector<String>{Utf8VersString(Guid + ".zip"), u"FEDCBA9876543210FEDCBA9876543210.zip.Ab12Cd"}));
  for (const std::string& F : Partis) EXPECT_FALSE(fs::exists(D.Chemin() / F)) << F;
  for (const std::string& F : Restes) EXPECT_TRUE(fs::exists(D.Chemin() / F)) << F;
  EXPECT_EQ(D.Lire("dehors.zip"), "ailleurs");
  EXPECT_TRUE(fs::is_symlink(D.Chemin() / "z" / "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA.zip"));
  EXPECT_TRUE(fs::is_directory(D.Chemin() / "z" / "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB.zip"));
}

// The copy takes the bytes noted, whatever the file became after; a failure leaves the old
// target as it was and nothing beside it.
TEST(VltSauvegarde, CopieDuDebutCommitteAtomique) {
  DossierTemporaire D;
  D.Ecrire("base.vlt", "ENGAGE|plus tard");
  D.Ecrire("sauv/base01.sauv", "ancienne");
  // The descriptor is opened before the rename below and keeps referring to the first file, even
  // once the name base.vlt leads to another one.
  const int Source = ::open((D.Chemin() / "base.vlt").c_str(), O_RDONLY | O_CLOEXEC);
  // ASSERT stops the test here if the open failed, since every copy below needs this descriptor.
  ASSERT_GE(Source, 0);
  // The file renamed over and rewritten after the length was noted: the open one is copied.
  D.Ecrire("autre.vlt", "NOUVEAU CONTENU");
  fs::rename(D.Chemin() / "autre.vlt", D.Chemin() / "base.vlt");
  bool Tenu = false;
  // Six bytes cover ENGAGE and leave out the rest of the file. The empty argument is the stop
  // request, and the last one is called once the copy is written but before it replaces the
  // target.
  CopierDebutFichierAtomique(Source, 6, D.Texte("sauv/base01.sauv"), {}, [&] {
    Tenu = true;
    EXPECT_EQ(D.Lire("sauv/base01.sauv"), "ancienne") << "the old copy stays until the rename";
  });
  // Without this flag, a callback that was never called would go unnoticed, along with the
  // expectation inside it.
  EXPECT_TRUE(Tenu);
  EXPECT_EQ(D.Lire("sauv/base01.sauv"), "ENGAGE");
  // The new copy is readable and writable by its owner alone, whoever could read the base.
  EXPECT_EQ(fs::status(D.Chemin() / "sauv/base01.sauv").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // Longer than the file: refused, the target untouched, no temporary left.
  EXPECT_THROW(CopierDebutFichierAtomique(Source, 1000, D.Texte("sauv/base01.sauv")), Exception);
  // Asked to stop: the same.
  EXPECT_THROW(CopierDebutFichierAtomique(Source, 6, D.Texte("sauv/base01.sauv"), [] { return true; }), Exception);
  EXPECT_EQ(D.Lire("sauv/base01.sauv"), "ENGAGE");
  // One entry means that both failed calls removed their temporary.
  EXPECT_EQ(std::distance(fs::directory_iterator(D.Chemin() / "sauv"), fs::directory_iterator()), 1);
  // The target's folder is not created on demand; a missing one makes the copy fail.
  EXPECT_THROW(CopierDebutFichierAtomique(Source, 6, D.Texte("absent/x.sauv")), Exception);
  ::close(Source);
}

// A base of several files: every copy is on disk before any target is replaced; one that
// cannot be written leaves every old target and no temporary.
TEST(VltSauvegarde, CopieDeTousLesFichiersAvantLePremierRenommage) {
  DossierTemporaire D;
  D.Ecrire("base.vlt", "PRINCIPAL|ajout");
  D.Ecrire("base.TLG", "TEXTES|ajout");
  D.Ecrire("base.DEP", "DEPARTEMENTS");
  for (const char* F : {"s/base01.sauv", "s/base01.TLG", "s/base01.DEP"}) D.Ecrire(F, "ancienne");
  std::vector<int> Sources;
  for (const char* F : {"base.vlt", "base.TLG", "base.DEP"}) Sources.push_back(::open((D.Chemin() / F).c_str(), O_RDONLY | O_CLOEXEC));
  // The lengths are 9 for PRINCIPAL, 6 for TEXTES and 12 for DEPARTEMENTS, so the first two stop
  // before the added text and the third takes its whole file.
  const std::vector<TFichierACopier> Copies = {
      {Sources[0], 9, D.Texte("s/base01.sauv")}, {Sources[1], 6, D.Texte("s/base01.TLG")}, {Sources[2], 12, D.Texte("s/base01.DEP")}};
  // Takes a picture of the folder as name=content. Cutting at 17 characters keeps the real names
  // whole and drops most of a temporary's random ending; sorting is needed because directory
  // iteration has no fixed order.
  const auto Contenu = [&D] {
    std::vector<std::string> R;
    for (const fs::directory_entry& E : fs::directory_iterator(D.Chemin() / "s"))
      R.push_back(E.path().filename().string().substr(0, 17) + "=" + D.Lire("s/" + E.path().filename().string()));
    std::sort(R.begin(), R.end());
    return R;
  };
  const std::vector<std::string> Avant = Contenu();
  // Too long for its file: nothing replaced, nothing left.
  std::vector<TFichierACopier> Trop = Copies;
  // The third source has 12 bytes, so asking for 100 makes the last copy fail after two valid
  // ones. The folder must still match the earlier picture, so no target may be replaced as the
  // copies go along.
  Trop[2].Longueur = 100;
  EXPECT_THROW(CopierFichiersAtomique(Trop), Exception);
  EXPECT_EQ(Contenu(), Avant);
  // The same descriptors serve again after the failed call, so each copy has to start at the
  // beginning of its file, wherever the previous call stopped reading.
  CopierFichiersAtomique(Copies, {}, [&] {
    const std::vector<std::string> Tenu = Contenu();
    // Six entries prove that all three copies exist at once, before the first rename; replacing
    // files one by one would show fewer.
    EXPECT_EQ(Tenu.size(), 6u) << "three copies beside three old targets";
    for (const char* F : {"s/base01.sauv", "s/base01.TLG", "s/base01.DEP"}) EXPECT_EQ(D.Lire(F), "ancienne") << F;
  });
  EXPECT_EQ(Contenu(), (std::vector<std::string>{"base01.DEP=DEPARTEMENTS", "base01.TLG=TEXTES", "base01.sauv=PRINCIPAL"}));
  // The copy does not close its sources: they stay with the caller, who could use them for both
  // calls and closes them here.
  for (int S : Sources) ::close(S);
}

}  // namespace
}  // namespace qv
