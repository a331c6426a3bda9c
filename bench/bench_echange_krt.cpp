// The reading of a timetabling product's exchange file as the timetable import reads it, beside
// OpenSSL's AES-CBC, libzip's extraction and a plain loop over the same record bytes, in one run.
//
// The export of a school of 1,500 courses and 2,000 students is generated at run time: fifteen
// dBASE tables written by the dBASE writer (CreerExportDBase) with the fields such an export
// carries (texts in code page 850 with accents, numbers, dates, logicals): its constants, 60
// subjects, 150 teachers and their civilities, 80 rooms, 72 classes, 40 groups, 2,000 students,
// 1,500 courses, and their links (teachers, classes, rooms and groups of each course, students'
// groups and optional courses). The tables are zipped with libzip in memory and the archive
// ciphered for the recipient VELTRAC by the exchange file's writer (TFluxCrypteExport), for a new
// key pair whose private key is written to a PEM file of mode 0600 in a temporary folder, named in
// the import's settings. Then:
//   (1) the import's path: ChargerFichierEchangeVeltrac (the key file read, the document parsed,
//       the key and vector unwrapped, the content deciphered and checked, the archive read within
//       the import's caps), then the dBASE driver: every table declared as a file of a datum of a
//       build (subjects, teachers, rooms, classes, students, courses, constants), the links from
//       each datum to its files and to the data it needs, and LireLesFichiersKrTDBase reading the
//       present files in dependency order, each record's every field read by name and kind;
//       (the unwrapping of one key block by the same routine is timed apart, for scale);
//   (2) OpenSSL's AES-128-CBC alone deciphering the same archive bytes (enciphered by it with a
//       key of its own beforehand);
//   (3) libzip alone extracting every entry of the same archive from memory;
//   (4) a plain loop over the same tables' record bytes: the header's counts and the descriptors'
//       widths, each live record's fields cut at their blanks.
// Checked: the collection holds every table with its exact bytes, each dated; every table's
// reader saw as many records as were written, and so did the plain loop; libzip extracted as many
// entries and bytes; OpenSSL's output is the archive. Prints the counts, the times and the ratios.
// In the small mode ("--petit"), 150 courses and 200 students.

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancPetit.h"
#include "core/base/Unicode.h"
#include "core/systeme/DBase.h"
#include "imports/timetable/exchange/DBase2Veltrac.h"
#include "imports/timetable/exchange/ImportExportVeltrac.h"
#include "net/ChiffreurAES128.h"
#include "net/FluxCrypteImportExport.h"
#include "tests/support/net/ClesRsaEssai.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// The export's tables.

struct TChampTable {
  const char16_t* Nom;
  TypeGenreChampDBase Genre;
  Byte Largeur;
  Byte Decimales;
};

struct TTable {
  const char16_t* Nom;
  // The datum whose file it is.
  const char16_t* Donnee;
  bool Obligatoire;
  int Enregistrements;
  std::vector<TChampTable> Champs;
  // What was written, and what each side found.
  std::string Octets = {};
  int64_t LusImport = 0;
  int64_t LusBoucle = 0;
};

const char* const KNoms[] = {"Martin", "Bernard", "Dubois", "Lefèvre", "Moreau", "Laurent", "Garçon", "Hébert",
                             "Lemaître", "Noël", "Benoît", "Côté", "Rousseau", "Fontaine", "Chevalier", "Mercier"};
const char* const KPrenoms[] = {"Léa", "Hugo", "Chloé", "Lucas", "Emma", "Louis", "Inès", "Gaël", "Zoé", "Jérôme"};
const char* const KMatieres[] = {"Français", "Mathématiques", "Histoire-géographie", "Anglais", "Espagnol",
                                 "Physique-chimie", "Sciences de la vie et de la Terre", "Éducation physique",
                                 "Arts plastiques", "Éducation musicale", "Technologie", "Latin"};

// A field's writing interface, by kind.
struct TChampEcrit {
  TRef<IChampExportChaine> Chaine;
  TRef<IChampExportNum> Nombre;
  TRef<IChampExportDate> Date;
  TRef<IChampExportBool> Booleen;
};

// The value of a field of a record, by kind, from the record's number and the field's place.
void EcrireValeur(const TChampTable& AChamp, int AEnregistrement, size_t APlace, const TChampEcrit& AEcrit) {
  const int K = AEnregistrement * 7 + static_cast<int>(APlace) * 13;
  switch (AChamp.Genre) {
    case GCD_Chaine: {
      std::string T;
      if (AChamp.Largeur <= 2)
        T = std::string(1, static_cast<char>('A' + K % 26));
      else if (AChamp.Largeur >= 53)  // a course's weeks: one letter a week
        for (int S = 0; S < 53 && S < AChamp.Largeur; ++S) T += ((K + S) % 5) ? 'X' : '.';
      else if (APlace % 3 == 1)
        T = std::string(KNoms[K % 16]) + " " + std::to_string(AEnregistrement);
      else if (APlace % 3 == 2)
        T = KPrenoms[K % 10];
      else
        T = KMatieres[K % 12];
      AEcrit.Chaine->SetValeur(Utf8VersString(T), true);
      break;
    }
    case GCD_Numerique:
      AEcrit.Nombre->SetValeur(AChamp.Decimales ? (K % 1000) / 4.0 : double(1 + K % 9999));
      break;
    case GCD_Date:
      AEcrit.Date->SetDate(38000 + K % 5000);
      break;
    case GCD_Booleen:
      AEcrit.Booleen->SetValeur(K % 3 == 0);
      break;
    case GCD_Memo:
      break;
  }
}

// The table's bytes through the dBASE writer.
std::string EcrireTable(const TTable& ATable) {
  TRef<IExportTable> Export = CreerExportDBase(ATable.Nom);
  std::vector<TChampEcrit> Champs(ATable.Champs.size());
  for (size_t P = 0; P < ATable.Champs.size(); ++P) {
    const TChampTable& C = ATable.Champs[P];
    if (C.Genre == GCD_Chaine)
      Export->AjouterChampChaine(C.Nom, C.Largeur, {}, Champs[P].Chaine);
    else if (C.Genre == GCD_Numerique)
      Export->AjouterChampNumerique(C.Nom, C.Largeur, C.Decimales, {}, Champs[P].Nombre);
    else if (C.Genre == GCD_Date)
      Export->AjouterChampDate(C.Nom, C.Largeur, {}, Champs[P].Date);
    else
      Export->AjouterChampBooleen(C.Nom, C.Largeur, {}, Champs[P].Booleen);
  }
  if (!Export->EcrireEntete()) banc::Echec("the dBASE writer refused the header of " + StringVersUtf8(ATable.Nom));
  for (int E = 0; E < ATable.Enregistrements; ++E) {
    Export->NouvelEnregistrement();
    for (size_t P = 0; P < ATable.Champs.size(); ++P) EcrireValeur(ATable.Champs[P], E, P, Champs[P]);
    Export->EcrireEnregistrement();
  }
  TRef<IFluxImportExport> Flux;
  Export->Terminer(Flux);
  auto* Memoire = Flux ? dynamic_cast<TMemoryStream*>(Flux->GetFlux()) : nullptr;
  if (!Memoire) banc::Echec("the dBASE writer gave no stream in memory");
  return std::string(Memoire->Octets().begin(), Memoire->Octets().end());
}

std::vector<TTable> TablesExport(int ACours, int AEleves) {
  constexpr auto C = GCD_Chaine;
  constexpr auto N = GCD_Numerique;
  constexpr auto D = GCD_Date;
  constexpr auto L = GCD_Booleen;
  const TChampTable Numero{u"NUMERO", N, 6, 0};
  return {
      {u"KRT_CONSTANTE.DBF", u"Constantes", true, 12, {{u"NOM", C, 20, 0}, {u"VALEUR", C, 40, 0}}},
      {u"KRT_MATIERE.DBF", u"Matieres", true, 60,
       {Numero, {u"CODE", C, 8, 0}, {u"LIBELLE", C, 40, 0}, {u"COULEUR", N, 8, 0}}},
      {u"KRT_PROF.DBF", u"Professeurs", true, 150,
       {Numero, {u"NOM", C, 30, 0}, {u"PRENOM", C, 30, 0}, {u"CIVILITE", N, 2, 0}, {u"DATENAISS", D, 8, 0},
        {u"DISCIPLINE", C, 40, 0}, {u"SERVICE", N, 6, 2}}},
      {u"KRT_CIVILITE.DBF", u"Professeurs", false, 3, {Numero, {u"LIBELLE", C, 20, 0}}},
      {u"KRT_SALLE.DBF", u"Salles", true, 80,
       {Numero, {u"NOM", C, 30, 0}, {u"CAPACITE", N, 4, 0}, {u"BATIMENT", C, 20, 0}}},
      {u"KRT_CLASSE.DBF", u"Classes", true, 72,
       {Numero, {u"NOM", C, 20, 0}, {u"LIBELLE", C, 40, 0}, {u"NIVEAU", N, 2, 0}}},
      {u"KRT_GROUPE.DBF", u"Classes", false, 40, {Numero, {u"NOM", C, 20, 0}, {u"CLASSE", N, 6, 0}}},
      {u"KRT_ELEVE.DBF", u"Eleves", true, AEleves,
       {Numero, {u"NOM", C, 30, 0}, {u"PRENOM", C, 30, 0}, {u"SEXE", C, 1, 0}, {u"DATENAISS", D, 8, 0},
        {u"CLASSE", N, 6, 0}, {u"REGIME", N, 2, 0}, {u"ENTREE", D, 8, 0}, {u"SORTIE", D, 8, 0},
        {u"EXTERNE", L, 1, 0}}},
      {u"KRT_ELEVEGROUPE.DBF", u"Eleves", false, AEleves, {{u"ELEVE", N, 6, 0}, {u"GROUPE", N, 6, 0}}},
      {u"KRT_ELEVECOURS.DBF", u"Eleves", false, AEleves * 3 / 2, {{u"ELEVE", N, 6, 0}, {u"COURS", N, 6, 0}}},
      {u"KRT_COURS.DBF", u"Cours", true, ACours,
       {Numero, {u"MATIERE", N, 6, 0}, {u"JOUR", N, 1, 0}, {u"HEURE", N, 4, 2}, {u"DUREE", N, 4, 2},
        {u"SEMAINES", C, 53, 0}, {u"MEMO", C, 60, 0}, {u"DEBUT", D, 8, 0}, {u"FIN", D, 8, 0}}},
      {u"KRT_COURSPROF.DBF", u"Cours", false, ACours * 6 / 5, {{u"COURS", N, 6, 0}, {u"PROF", N, 6, 0}}},
      {u"KRT_COURSCLASSE.DBF", u"Cours", false, ACours * 3 / 2, {{u"COURS", N, 6, 0}, {u"CLASSE", N, 6, 0}}},
      {u"KRT_COURSSALLE.DBF", u"Cours", false, ACours, {{u"COURS", N, 6, 0}, {u"SALLE", N, 6, 0}}},
      {u"KRT_COURSGROUPE.DBF", u"Cours", false, ACours * 2 / 5, {{u"COURS", N, 6, 0}, {u"GROUPE", N, 6, 0}}},
  };
}

// ---------------------------------------------------------------------------------------------
// The archive in memory, through libzip.

std::string Zipper(const std::vector<TTable>& ATables) {
  zip_error_t Erreur;
  zip_error_init(&Erreur);
  zip_source_t* Source = zip_source_buffer_create(nullptr, 0, 0, &Erreur);
  zip_t* Archive = Source ? zip_open_from_source(Source, ZIP_TRUNCATE, &Erreur) : nullptr;
  if (!Archive) banc::Echec(std::string("libzip: ") + zip_error_strerror(&Erreur));
  zip_source_keep(Source);
  for (const TTable& T : ATables) {
    zip_source_t* Entree = zip_source_buffer(Archive, T.Octets.data(), T.Octets.size(), 0);
    if (!Entree || zip_file_add(Archive, StringVersUtf8(T.Nom).c_str(), Entree, ZIP_FL_ENC_UTF_8) < 0)
      banc::Echec(std::string("libzip: ") + zip_strerror(Archive));
  }
  if (zip_close(Archive) != 0) banc::Echec(std::string("libzip: ") + zip_strerror(Archive));
  std::string R;
  if (zip_source_open(Source) != 0) banc::Echec("libzip: the archive cannot be read back");
  zip_source_seek(Source, 0, SEEK_END);
  R.resize(static_cast<size_t>(zip_source_tell(Source)));
  zip_source_seek(Source, 0, SEEK_SET);
  if (zip_source_read(Source, R.data(), R.size()) != static_cast<zip_int64_t>(R.size()))
    banc::Echec("libzip: the archive cannot be read back");
  zip_source_close(Source);
  zip_source_free(Source);
  return R;
}

// Every entry extracted from memory: their number, and their bytes in all.
void Dezipper(const std::string& AArchive, int64_t& AEntrees, int64_t& AOctets) {
  zip_error_t Erreur;
  zip_error_init(&Erreur);
  zip_source_t* Source = zip_source_buffer_create(AArchive.data(), AArchive.size(), 0, &Erreur);
  zip_t* Archive = Source ? zip_open_from_source(Source, ZIP_RDONLY, &Erreur) : nullptr;
  if (!Archive) banc::Echec(std::string("libzip: ") + zip_error_strerror(&Erreur));
  AEntrees = AOctets = 0;
  std::string Tampon;
  const zip_int64_t Nombre = zip_get_num_entries(Archive, 0);
  for (zip_int64_t I = 0; I < Nombre; ++I) {
    zip_stat_t Etat;
    zip_stat_index(Archive, static_cast<zip_uint64_t>(I), 0, &Etat);
    Tampon.resize(static_cast<size_t>(Etat.size));
    zip_file_t* Fichier = zip_fopen_index(Archive, static_cast<zip_uint64_t>(I), 0);
    if (!Fichier || zip_fread(Fichier, Tampon.data(), Tampon.size()) != static_cast<zip_int64_t>(Tampon.size()))
      banc::Echec("libzip: an entry cannot be extracted");
    zip_fclose(Fichier);
    ++AEntrees;
    AOctets += static_cast<int64_t>(Tampon.size());
  }
  zip_close(Archive);
}

// ---------------------------------------------------------------------------------------------
// OpenSSL's AES-128-CBC (PKCS#7 padding).

std::string Aes128Cbc(const std::string& AEntree, const unsigned char* ACle, const unsigned char* AVecteur,
                      bool AChiffrer) {
  EVP_CIPHER_CTX* Contexte = EVP_CIPHER_CTX_new();
  std::string R(AEntree.size() + 16, '\0');
  int Ecrits = 0, Fin = 0;
  if (!EVP_CipherInit_ex(Contexte, EVP_aes_128_cbc(), nullptr, ACle, AVecteur, AChiffrer ? 1 : 0) ||
      !EVP_CipherUpdate(Contexte, reinterpret_cast<unsigned char*>(R.data()), &Ecrits,
                        reinterpret_cast<const unsigned char*>(AEntree.data()), static_cast<int>(AEntree.size())) ||
      !EVP_CipherFinal_ex(Contexte, reinterpret_cast<unsigned char*>(R.data()) + Ecrits, &Fin))
    banc::Echec("OpenSSL: AES-128-CBC failed");
  EVP_CIPHER_CTX_free(Contexte);
  R.resize(static_cast<size_t>(Ecrits + Fin));
  return R;
}

// ---------------------------------------------------------------------------------------------
// The plain loop: the live records of a table's bytes, each field cut at its blanks; the
// fields' kept bytes go into ASomme.

int64_t BouclerEnregistrements(const std::string& AOctets, int64_t& ASomme) {
  const auto* O = reinterpret_cast<const unsigned char*>(AOctets.data());
  const size_t Taille = AOctets.size();
  if (Taille < 32) return 0;
  const uint32_t Nombre = O[4] | O[5] << 8 | O[6] << 16 | uint32_t(O[7]) << 24;
  const size_t Entete = O[8] | O[9] << 8;
  const size_t Longueur = O[10] | O[11] << 8;
  std::vector<std::pair<size_t, size_t>> Champs;
  size_t Position = 1;
  for (size_t D = 32; D + 32 <= Entete && O[D] != 0x0D; D += 32) {
    Champs.emplace_back(Position, O[D + 16]);
    Position += O[D + 16];
  }
  int64_t Vivants = 0;
  for (uint32_t E = 0; E < Nombre; ++E) {
    const size_t Debut = Entete + size_t(E) * Longueur;
    if (Debut + Longueur > Taille) break;
    if (O[Debut] == '*') continue;
    for (const auto& [P, L] : Champs) {
      size_t A = Debut + P, B = Debut + P + L;
      while (A < B && O[A] == ' ') ++A;
      while (B > A && O[B - 1] == ' ') --B;
      ASomme += static_cast<int64_t>(B - A);
    }
    ++Vivants;
  }
  return Vivants;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  const bool Petit = banc::LireModePetit(argc, argv);
  const int Cours = Petit ? 150 : 1500;
  const int Eleves = Petit ? 200 : 2000;

  std::error_code Ignore;
  std::string Modele = (fs::temp_directory_path() / "bench_echange_krt.XXXXXX").string();
  if (!mkdtemp(Modele.data())) banc::Echec("no temporary folder");
  const fs::path Dossier = Modele;

  // The key pair, its private key in a file of mode 0600 named in the settings.
  const essai::TClesRsaPem Cles = essai::CreerClesRsaPem();
  const fs::path FichierCle = Dossier / "echange-krt.pem";
  {
    const int D = ::open(FichierCle.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (D < 0 || ::write(D, Cles.Pem.data(), Cles.Pem.size()) != static_cast<ssize_t>(Cles.Pem.size()) ||
        ::close(D) != 0)
      banc::Echec("the key file cannot be written");
  }
  TypeReglagesEchangeKrT Reglages;
  Reglages.FichierCle = Utf8VersString(FichierCle.string());
  DefinirReglagesEchangeKrT(Reglages);

  // The tables, the archive, the exchange file.
  std::vector<TTable> Tables = TablesExport(Cours, Eleves);
  int64_t Enregistrements = 0, OctetsTables = 0;
  for (TTable& T : Tables) {
    T.Octets = EcrireTable(T);
    Enregistrements += T.Enregistrements;
    OctetsTables += static_cast<int64_t>(T.Octets.size());
  }
  const std::string Archive = Zipper(Tables);
  const fs::path FichierEchange = Dossier / "KRT_VELTRAC.xml";
  {
    TFluxCrypteExport Export(u"123456", u"KRT", u"0690001A", u"POSTE-EDT", u"Collège Jean-Moulin", u"69000 Lyon");
    Export.AjouterDestinataireExport({CNomDestinataireVeltrac, Cles.E, Cles.N});
    Export.SetBlob(TBytes(Archive.begin(), Archive.end()));
    Export.ProduireDansFichier(Utf8VersString(FichierEchange.string()));
  }
  const auto OctetsEchange = fs::file_size(FichierEchange);

  // (1) The import's path: the exchange file, then the driver over its tables.
  const auto DebutEchange = banc::TChrono::now();
  TRef<ICollectionFluxImportExport> Collection;
  ChargerFichierEchangeVeltrac(Utf8VersString(FichierEchange.string()), Collection);
  const double Echange = banc::Secondes(DebutEchange);
  if (!Collection || Collection->Nombre() != static_cast<Integer>(Tables.size()))
    banc::Echec("the exchange file gave " + std::to_string(Collection ? Collection->Nombre() : -1) + " tables for " +
                std::to_string(Tables.size()));
  for (const TTable& T : Tables) {
    TRef<IFluxImportExport> F;
    Collection->GetFluxParNom(T.Nom, F);
    auto* M = F ? dynamic_cast<TMemoryStream*>(F->GetFlux()) : nullptr;
    if (!M || std::string(M->Octets().begin(), M->Octets().end()) != T.Octets || !(F->GetDate() > 0))
      banc::Echec(StringVersUtf8(T.Nom) + ": not in the collection with its bytes and its date");
  }

  int64_t SommeImport = 0;
  const auto DebutLecture = banc::TChrono::now();
  InitialiserTableFichiers();
  InitialiserTableLiaisons();
  for (const char16_t* Donnee : {u"Constantes", u"Matieres", u"Professeurs", u"Salles", u"Classes", u"Eleves", u"Cours"})
    DeclarerFichierOuDonnee(Collection.get(), false, Donnee, {}, {}, I_KRT_Tout);
  for (TTable& T : Tables) {
    TTable* Table = &T;
    const TypeActionDBase Lecteur = [Table, &SommeImport](TFichierDBase& F) {
      for (const TChampTable& C : Table->Champs) switch (C.Genre) {
          case GCD_Chaine:
            SommeImport += static_cast<int64_t>(F.LireChaine(C.Nom).size());
            break;
          case GCD_Numerique:
            SommeImport += static_cast<int64_t>(F.LireNombre(C.Nom));
            break;
          case GCD_Date:
            SommeImport += static_cast<int64_t>(F.LireDate(C.Nom));
            break;
          case GCD_Booleen:
            SommeImport += F.LireBooleen(C.Nom);
            break;
          case GCD_Memo:
            break;
        }
      ++Table->LusImport;
      return false;
    };
    if (DeclarerFichierOuDonnee(Collection.get(), true, T.Nom, {}, Lecteur, I_KRT_Tout) == 0)
      banc::Echec(StringVersUtf8(T.Nom) + ": declared twice");
    DeclarerLiaison(T.Obligatoire, T.Donnee, T.Nom, I_KRT_Tout);
  }
  DeclarerLiaison(true, u"Cours", u"Matieres", I_KRT_Tout);
  DeclarerLiaison(false, u"Cours", u"Professeurs", I_KRT_Tout);
  DeclarerLiaison(false, u"Cours", u"Salles", I_KRT_Tout);
  DeclarerLiaison(false, u"Cours", u"Classes", I_KRT_Tout);
  DeclarerLiaison(true, u"Eleves", u"Classes", I_KRT_Tout);
  std::string Signale;
  LireLesFichiersKrTDBase(Collection.get(), [&](const String& AMessage) { Signale += StringVersUtf8(AMessage) + "\n"; });
  const double Lecture = banc::Secondes(DebutLecture);
  if (!Signale.empty()) banc::Echec("the reading reported:\n" + Signale);
  for (const TTable& T : Tables)
    if (T.LusImport != T.Enregistrements)
      banc::Echec(StringVersUtf8(T.Nom) + ": the import read " + std::to_string(T.LusImport) + " records of " +
                  std::to_string(T.Enregistrements));
  LibererTableFichiers();
  InitialiserTableLiaisons();
  Collection = nullptr;

  // Of the exchange file's reading, the unwrapping of one key block alone (RSA-2048 with the
  // private exponent), as the reader does it.
  double Desenveloppe = 0;
  {
    TypeCleAES128 CleBloc{}, CleLue{};
    TypeVecteurAES128 VecteurBloc{}, VecteurLu{};
    for (size_t I = 0; I < 16; ++I) CleBloc[I] = VecteurBloc[I] = static_cast<Byte>(0x41 + I);
    TypeBlocRsa2048 Bloc;
    EnvelopperCleRsa(CleBloc, VecteurBloc, Cles.E, Cles.N, Bloc);
    const auto Debut = banc::TChrono::now();
    const bool Lu = DesenvelopperCleRsa(Bloc, Cles.D, Cles.N, CleLue, VecteurLu);
    Desenveloppe = banc::Secondes(Debut);
    if (!Lu || CleLue != CleBloc || VecteurLu != VecteurBloc) banc::Echec("the key block did not unwrap");
  }

  // (2) OpenSSL's AES-128-CBC alone over the archive's bytes.
  unsigned char Cle[16], Vecteur[16];
  RAND_bytes(Cle, 16);
  RAND_bytes(Vecteur, 16);
  const std::string Chiffre = Aes128Cbc(Archive, Cle, Vecteur, true);
  const auto DebutAes = banc::TChrono::now();
  const std::string Clair = Aes128Cbc(Chiffre, Cle, Vecteur, false);
  const double Aes = banc::Secondes(DebutAes);
  if (Clair != Archive) banc::Echec("OpenSSL did not give the archive back");

  // (3) libzip alone.
  int64_t EntreesZip = 0, OctetsZip = 0;
  const auto DebutZip = banc::TChrono::now();
  Dezipper(Archive, EntreesZip, OctetsZip);
  const double Zip = banc::Secondes(DebutZip);
  if (EntreesZip != static_cast<int64_t>(Tables.size()) || OctetsZip != OctetsTables)
    banc::Echec("libzip extracted " + std::to_string(EntreesZip) + " entries, " + std::to_string(OctetsZip) +
                " bytes");

  // (4) The plain loop over the same record bytes.
  int64_t SommeBoucle = 0;
  const auto DebutBoucle = banc::TChrono::now();
  for (TTable& T : Tables) T.LusBoucle = BouclerEnregistrements(T.Octets, SommeBoucle);
  const double Boucle = banc::Secondes(DebutBoucle);
  for (const TTable& T : Tables)
    if (T.LusBoucle != T.Enregistrements)
      banc::Echec(StringVersUtf8(T.Nom) + ": the plain loop found " + std::to_string(T.LusBoucle) + " records of " +
                  std::to_string(T.Enregistrements));

  if (SommeImport <= 0 || SommeBoucle <= 0) banc::Echec("the fields read were empty");

  std::printf(
      "exchange file of %s courses, %s students: %zu dBASE tables, %s records, %s bytes;\n"
      "archive %s bytes, exchange file %s bytes\n",
      banc::Milliers(Cours).c_str(), banc::Milliers(Eleves).c_str(), Tables.size(),
      banc::Milliers(Enregistrements).c_str(), banc::Milliers(OctetsTables).c_str(),
      banc::Milliers(static_cast<long long>(Archive.size())).c_str(),
      banc::Milliers(static_cast<long long>(OctetsEchange)).c_str());
  std::printf("exchange file read (key, document, deciphering, archive)  %9.3f ms\n", Echange * 1e3);
  std::printf("  of which one key block unwrapped (RSA-2048, private)     %9.3f ms\n", Desenveloppe * 1e3);
  std::printf("driver: declarations and every record read by field       %9.3f ms  (%9.0f records/s)\n", Lecture * 1e3,
              Enregistrements / Lecture);
  std::printf("OpenSSL AES-128-CBC alone over the archive                %9.3f ms\n", Aes * 1e3);
  std::printf("libzip extraction alone                                   %9.3f ms\n", Zip * 1e3);
  std::printf("plain loop over the same record bytes                     %9.3f ms\n", Boucle * 1e3);
  std::printf("ratios: exchange file / (AES + libzip) %.1f, driver / plain loop %.1f, whole / (AES + libzip + loop) %.1f\n",
              Echange / (Aes + Zip), Lecture / Boucle, (Echange + Lecture) / (Aes + Zip + Boucle));
  DefinirReglagesEchangeKrT({});
  fs::remove_all(Dossier, Ignore);
  return 0;
}
