/*
 * Lists, checks, extracts and builds zip archives through libzip. On the reading side, opening an
 * archive runs one pass over its directory that refuses bad names, links and excessive sizes; the
 * entries kept then drive extraction, which goes through one block loop that counts the expanded
 * bytes again. On the writing side, adding an entry mostly records a source, and its bytes are
 * read when Terminer closes the archive, so memory buffers, descriptors and file identities are
 * held until then. The new archive grows in a locked private folder beside its target and replaces
 * it by a rename at the very end. Folders whose lock can be taken count as abandoned and are swept
 * by the next writer.
 */
#include "admin/LecteurZip.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>

#include "core/base/AuFinal.h"
#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVFactoryGUID.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace {

// The largest number of entries read from one directory: a directory claiming more is damaged.
constexpr zip_int64_t CMaxEntrees = 1'000'000;

// zip_discard releases the archive without writing anything back, which suits a handle opened only
// for reading.
struct TFermerZip {
  void operator()(zip_t* AZip) const { zip_discard(AZip); }
};

}  // namespace

bool TLecteurZip::LireEntrees(const String& AFichier, std::vector<TInfosEntreeZip>& AEntrees) {
  // Cleared first, and again when an entry fails below, so a false result never comes with a
  // partial list.
  AEntrees.clear();
  int Erreur = 0;
  const std::string Nom = detail::CheminSysteme(AFichier).string();
  std::unique_ptr<zip_t, TFermerZip> Zip(zip_open(Nom.c_str(), ZIP_RDONLY, &Erreur));
  if (!Zip) return false;
  const zip_int64_t Nombre = zip_get_num_entries(Zip.get(), 0);
  if (Nombre < 0 || Nombre > CMaxEntrees) return false;
  AEntrees.reserve(static_cast<size_t>(Nombre));
  for (zip_int64_t I = 0; I < Nombre; ++I) {
    zip_stat_t Stat;
    zip_stat_init(&Stat);
    if (zip_stat_index(Zip.get(), static_cast<zip_uint64_t>(I), 0, &Stat) != 0) {
      AEntrees.clear();
      return false;
    }
    TInfosEntreeZip E;
    // libzip flags each field it could fill; a field without its flag keeps the default of
    // TInfosEntreeZip, such as a date of 0.
    if (Stat.valid & ZIP_STAT_NAME) E.Nom = Utf8VersString(Stat.name);
    if (Stat.valid & ZIP_STAT_MTIME) E.Date = detail::DateHeureLocale(static_cast<Int64>(Stat.mtime), 0);
    if (Stat.valid & ZIP_STAT_SIZE) E.Taille = static_cast<Int64>(Stat.size);
    AEntrees.push_back(std::move(E));
  }
  return true;
}

// AEntree is reset before anything else, so on false it holds an empty entry and not the caller's
// old one. The whole directory is read even when the first entry matches.
bool TLecteurZip::PremiereEntreeDExtension(const String& AFichier, const String& AExtension, TInfosEntreeZip& AEntree) {
  AEntree = {};
  std::vector<TInfosEntreeZip> Entrees;
  if (!LireEntrees(AFichier, Entrees)) return false;
  for (const TInfosEntreeZip& E : Entrees)
    if (detail::MemeNomSansCasse(ExtractFileExt(E.Nom), AExtension)) {
      AEntree = E;
      return true;
    }
  return false;
}


// ---------------------------------------------------------------------------------------------
// Checked reading and writing

QV_DEFINIR_EXCEPTION(EArchiveZipRefusee)

QV_RESOURCESTRING(SArchiveIlisible, u"L'archive %s ne peut être lue : %s")
QV_RESOURCESTRING(SArchiveNomRefuse, u"L'archive contient une entrée au nom refusé : « %s »")
QV_RESOURCESTRING(SArchiveLien, u"L'archive contient un lien symbolique : « %s »")
QV_RESOURCESTRING(SArchiveTropDEntrees, u"L'archive contient plus de %s entrées")
QV_RESOURCESTRING(SArchiveTropGrande, u"L'archive décompactée dépasse %s octets")
QV_RESOURCESTRING(SArchiveEntreeMenteuse, u"L'entrée « %s » est plus longue que sa taille déclarée")
QV_RESOURCESTRING(SArchiveEntreeIlisible, u"L'entrée « %s » ne peut être lue : %s")
QV_RESOURCESTRING(SArchiveEcriture, u"L'archive %s ne peut être écrite : %s")
QV_RESOURCESTRING(SArchiveFichierIlisible, u"Le fichier %s ne peut être ajouté à l'archive")
QV_RESOURCESTRING(SDossierTravailImpossible, u"Le dossier de travail ne peut être créé dans %s : %s")

namespace {

String MessageZip(zip_error_t* AErreur) { return Utf8VersString(zip_error_strerror(AErreur)); }
String MessageZipCode(int ACode) {
  zip_error_t E;
  zip_error_init_with_code(&E, ACode);
  // The text is copied into a String before zip_error_fini, which may free the memory it points
  // to.
  const String R = MessageZip(&E);
  zip_error_fini(&E);
  return R;
}
}  // namespace

// Must be called right after the failing system call: another call in between may change errno.
String MessageErreurSysteme() { return Utf8VersString(std::strerror(errno)); }

// Returns the normalised name or an empty string, which callers treat as a refusal. For example
// "a/b.txt" and "docs/" pass, while "/etc/x", "../x", "a//b" and "a/./b" give an empty result.
String NomEntreeZipAdmis(StringView ANom) {
  String Nom = detail::NormaliserDelimiteurs(ANom);
  if (Nom.empty() || Nom.front() == u'/' || Nom.find(u'\0') != String::npos) return {};
  // A drive letter ("C:") or any ":" in the first component: names a drive on the other system.
  const size_t Fin = Nom.find(u'/');
  // Only the first component is tested: "C:/x" and "C:x" are refused, "a/b:c" is admitted. Without
  // a "/", Fin is npos and the whole name is the first component.
  if (StringView(Nom).substr(0, Fin).find(u':') != StringView::npos) return {};
  // A folder entry ends with "/": its last component is then empty, and only that one may be.
  const bool EstDossier = Nom.back() == u'/';
  // One final "/" is dropped before the components are checked. So "docs/" is checked as "docs"
  // and passes, while "docs//" becomes "docs/", whose last component is empty, and is refused.
  const StringView Corps = EstDossier ? StringView(Nom).substr(0, Nom.size() - 1) : StringView(Nom);
  size_t Debut = 0;
  for (;;) {
    const size_t P = Corps.find(u'/', Debut);
    const StringView Partie = Corps.substr(Debut, P == StringView::npos ? StringView::npos : P - Debut);
    if (Partie.empty() || Partie == u"." || Partie == u"..") return {};
    if (P == StringView::npos) break;
    Debut = P + 1;
  }
  return Nom;
}

// What an open archive needs to stay readable. It lives on the heap and is handed over by pointer,
// so the address of Octets, which libzip reads from, doesn't change when the state moves into
// FEtat.
struct TArchiveZipLue::TEtat {
  std::string Octets;
  zip_t* Zip = nullptr;
  String Fichier;
  // The body runs before the members are destroyed, so the archive is discarded while the bytes it
  // reads from still exist.
  ~TEtat() {
    if (Zip) zip_discard(Zip);
  }
};

TArchiveZipLue::TArchiveZipLue() = default;
// Defined here, where TEtat is complete, as the unique_ptr needs in order to delete it.
TArchiveZipLue::~TArchiveZipLue() = default;

bool TArchiveZipLue::Ouverte() const { return FEtat && FEtat->Zip; }

// Empties FEntrees, so pointers obtained from Chercher or Correspondant dangle from here on. The
// count of expanded bytes starts again at 0 for the next archive.
void TArchiveZipLue::Fermer() {
  FEtat.reset();
  FEntrees.clear();
  FOctetsExtraits = 0;
}

void TArchiveZipLue::Ouvrir(const String& AFichier, const TLimitesArchiveZip& ALimites) {
  // The previous archive is closed before the new one is tried, so a failed opening leaves the
  // reader closed.
  Fermer();
  auto Etat = std::make_unique<TEtat>();
  Etat->Fichier = AFichier;
  int Code = 0;
  // ZIP_CHECKCONS asks libzip for extra consistency checks between the directory and the entries'
  // own headers, and makes the opening fail when they disagree.
  Etat->Zip = zip_open(detail::CheminSysteme(AFichier).string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &Code);
  if (!Etat->Zip) throw EArchiveZipRefusee(Texte(SArchiveIlisible, {AFichier, MessageZipCode(Code)}));
  FEtat = std::move(Etat);
  Charger(ALimites);
}

void TArchiveZipLue::OuvrirOctets(std::string AOctets, const TLimitesArchiveZip& ALimites) {
  Fermer();
  auto Etat = std::make_unique<TEtat>();
  Etat->Octets = std::move(AOctets);
  zip_error_t Erreur;
  zip_error_init(&Erreur);
  // The 0 tells libzip not to free the buffer: it stays the property of Etat, which must outlive
  // the archive.
  zip_source_t* Source = zip_source_buffer_create(Etat->Octets.data(), Etat->Octets.size(), 0, &Erreur);
  if (Source) {
    Etat->Zip = zip_open_from_source(Source, ZIP_RDONLY | ZIP_CHECKCONS, &Erreur);
    // An archive that opens takes the source over; when opening fails the source is still ours and
    // must be freed here.
    if (!Etat->Zip) zip_source_free(Source);
  }
  if (!Etat->Zip) {
    // Taken before zip_error_fini, since the text comes from the error being released.
    const String Message = MessageZip(&Erreur);
    zip_error_fini(&Erreur);
    throw EArchiveZipRefusee(Texte(SArchiveIlisible, {String(u"-"), Message}));
  }
  zip_error_fini(&Erreur);
  FEtat = std::move(Etat);
  Charger(ALimites);
}

// Checks the whole directory against the limits and fills FEntrees. Both ways of opening end here,
// with FEtat already set, so nothing can be extracted before every entry has passed.
void TArchiveZipLue::Charger(const TLimitesArchiveZip& ALimites) {
  FLimites = ALimites;
  // When a refusal below unwinds the stack, this closes the archive, so the caller never keeps a
  // reader holding only the entries checked before the refusal.
  TAuFinal Echec([this] {
    if (std::uncaught_exceptions()) Fermer();
  });
  const zip_int64_t Nombre = zip_get_num_entries(FEtat->Zip, 0);
  if (Nombre < 0 || Nombre > FLimites.FMaxEntrees)
    throw EArchiveZipRefusee(Texte(SArchiveTropDEntrees, {IntToStr(FLimites.FMaxEntrees)}));
  FEntrees.reserve(static_cast<size_t>(Nombre));
  Int64 Total = 0;
  for (zip_int64_t I = 0; I < Nombre; ++I) {
    zip_stat_t Stat;
    zip_stat_init(&Stat);
    if (zip_stat_index(FEtat->Zip, static_cast<zip_uint64_t>(I), 0, &Stat) != 0 || !(Stat.valid & ZIP_STAT_NAME))
      throw EArchiveZipRefusee(Texte(SArchiveIlisible, {FEtat->Fichier, MessageZip(zip_get_error(FEtat->Zip))}));
    // The raw name is kept for the messages, since a refused name has no normalised form to show.
    const String Brut = Utf8VersString(Stat.name);
    const String Nom = NomEntreeZipAdmis(Brut);
    if (Nom.empty()) throw EArchiveZipRefusee(Texte(SArchiveNomRefuse, {Brut}));
    zip_uint8_t Systeme = 0;
    zip_uint32_t Attributs = 0;
    // For entries made on Unix the high 16 bits hold the file mode. Attributes 0xA1FF0000 shifted
    // by 16 give 0xA1FF, octal 120777, whose type bits are S_IFLNK: a link, refused. Attributes
    // from another system aren't read as a mode.
    if (zip_file_get_external_attributes(FEtat->Zip, static_cast<zip_uint64_t>(I), 0, &Systeme, &Attributs) == 0 &&
        Systeme == ZIP_OPSYS_UNIX && ((Attributs >> 16) & S_IFMT) == S_IFLNK)
      throw EArchiveZipRefusee(Texte(SArchiveLien, {Brut}));
    TEntreeZipLue E;
    E.Nom = Nom;
    // The position in the archive's directory, by which LireParBlocs opens the entry; the
    // normalised name may differ from the stored one.
    E.Index = I;
    // An entry without a declared size gets 0, so LireParBlocs refuses it as soon as it yields a
    // byte.
    E.Taille = (Stat.valid & ZIP_STAT_SIZE) ? static_cast<Int64>(Stat.size) : 0;
    E.Dossier = Nom.back() == u'/';
    // The entry's own bound is tested before its size is added, which keeps the sum from
    // overflowing with limits in the default range. With the defaults, four entries of 4 GiB reach
    // exactly 16 GiB and pass; a fifth makes 20 GiB and is refused.
    if (E.Taille < 0 || E.Taille > FLimites.FMaxOctetsEntree || (Total += E.Taille) > FLimites.FMaxOctetsTotal)
      throw EArchiveZipRefusee(Texte(SArchiveTropGrande, {IntToStr(FLimites.FMaxOctetsTotal)}));
    FEntrees.push_back(std::move(E));
  }
}

// The pointer returned refers to an element of FEntrees and lasts until the archive is closed or
// another one opened.
const TEntreeZipLue* TArchiveZipLue::Chercher(StringView ANom) const {
  const String Nom = detail::NormaliserDelimiteurs(ANom);
  for (const TEntreeZipLue& E : FEntrees)
    if (detail::MemeNomSansCasse(E.Nom, Nom)) return &E;
  return nullptr;
}

std::vector<const TEntreeZipLue*> TArchiveZipLue::Correspondant(StringView AMasque) const {
  const String Masque = detail::NormaliserDelimiteurs(AMasque);
  std::vector<const TEntreeZipLue*> R;
  for (const TEntreeZipLue& E : FEntrees)
    if (!E.Dossier && detail::CorrespondMasque(E.Nom, Masque)) R.push_back(&E);
  return R;
}

// Expands one entry and hands it to ABloc in blocks of at most 64 KiB, after checking the counts,
// so a block that crosses a bound is never delivered. Earlier blocks have already gone out, and
// the caller must drop them if this raises.
template <class F>
void TArchiveZipLue::LireParBlocs(const TEntreeZipLue& AEntree, F&& ABloc) {
  if (!Ouverte()) throw EArchiveZipRefusee(Texte(SArchiveEntreeIlisible, {AEntree.Nom, String(u"-")}));
  zip_file_t* Fichier = zip_fopen_index(FEtat->Zip, static_cast<zip_uint64_t>(AEntree.Index), 0);
  if (!Fichier)
    throw EArchiveZipRefusee(Texte(SArchiveEntreeIlisible, {AEntree.Nom, MessageZip(zip_get_error(FEtat->Zip))}));
  // Closes the entry on each way out, including an exception raised by ABloc.
  TAuFinal Fin([Fichier] { zip_fclose(Fichier); });
  Int64 Lu = 0;
  char Tampon[64 * 1024];
  for (;;) {
    const zip_int64_t N = zip_fread(Fichier, Tampon, sizeof Tampon);
    if (N < 0) throw EArchiveZipRefusee(Texte(SArchiveEntreeIlisible, {AEntree.Nom, MessageZip(zip_file_get_error(Fichier))}));
    if (N == 0) break;
    Lu += N;
    // Counts across all the entries read since the archive was opened. Reading the same entry
    // twice counts it twice towards FMaxOctetsTotal.
    FOctetsExtraits += N;
    // The header's size bounds what is read: an entry that expands beyond it is refused, and so
    // is the whole once it passes the bounds.
    if (Lu > AEntree.Taille) throw EArchiveZipRefusee(Texte(SArchiveEntreeMenteuse, {AEntree.Nom}));
    if (FOctetsExtraits > FLimites.FMaxOctetsTotal)
      throw EArchiveZipRefusee(Texte(SArchiveTropGrande, {IntToStr(FLimites.FMaxOctetsTotal)}));
    ABloc(Tampon, static_cast<size_t>(N));
  }
}

std::string TArchiveZipLue::Lire(const TEntreeZipLue& AEntree) {
  std::string R;
  // The declared size is only a claim, so at most 16 MiB are reserved on its word; beyond that the
  // string grows with the bytes really read.
  R.reserve(static_cast<size_t>(std::min<Int64>(AEntree.Taille, 16 * 1024 * 1024)));
  LireParBlocs(AEntree, [&R](const char* A, size_t N) { R.append(A, N); });
  return R;
}

void TArchiveZipLue::ExtraireVers(const TEntreeZipLue& AEntree, const String& AFichier, bool AForcer) {
  const std::string Nom = detail::CheminSysteme(AFichier).string();
  // Never through a link left at the target's name.
  ::unlink(Nom.c_str());
  // O_EXCL makes the opening fail if something reappears at this name after the removal above, so
  // the bytes go only into a file created here.
  const int Fd = ::open(Nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (Fd < 0) throw EArchiveZipRefusee(Texte(SArchiveEcriture, {AFichier, MessageErreurSysteme()}));
  // Stays false until everything is written and, if asked, forced to disk. An exception before
  // that makes the guard below remove the partial file.
  bool Fini = false;
  TAuFinal Fin([&] {
    ::close(Fd);
    if (!Fini) ::unlink(Nom.c_str());
  });
  LireParBlocs(AEntree, [&](const char* A, size_t N) {
    while (N > 0) {
      const ssize_t E = ::write(Fd, A, N);
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again.
      if (E < 0 && errno == EINTR) continue;
      if (E <= 0) throw EArchiveZipRefusee(Texte(SArchiveEcriture, {AFichier, MessageErreurSysteme()}));
      // write may take only part of the block: the loop moves on by what was accepted until
      // nothing is left.
      A += E;
      N -= static_cast<size_t>(E);
    }
  });
  if (AForcer && ::fsync(Fd) != 0) throw EArchiveZipRefusee(Texte(SArchiveEcriture, {AFichier, MessageErreurSysteme()}));
  Fini = true;
}

// ---------------------------------------------------------------------------------------------
// Private folders of work

namespace {

bool EstAlphanumeriqueAscii(char16_t C) { return EstChiffre(C) || (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z'); }
bool EstHexaMajuscule(char16_t C) { return EstChiffre(C) || (C >= u'A' && C <= u'F'); }

// What follows the prefix in the name of a private folder of work: six letters or digits (those
// of mkdtemp), or a GUID's 32 hexadecimal digits (the extractions' earlier names).
bool EstSuffixeDossierTravail(StringView ASuffixe) {
  // The length picks the rule: six characters may be any ASCII letters or digits, 32 must be
  // digits or A to F, and any other length is refused.
  if (ASuffixe.size() == 6) return std::all_of(ASuffixe.begin(), ASuffixe.end(), EstAlphanumeriqueAscii);
  return ASuffixe.size() == 32 && std::all_of(ASuffixe.begin(), ASuffixe.end(), EstHexaMajuscule);
}

}  // namespace

// Makes the folder, then opens and locks it. FChemin is set only once the lock is held; a
// constructor that raises runs no destructor, so each failed try cleans up after itself.
TDossierTravailPrive::TDossierTravailPrive(const String& AParent, StringView APrefixe) {
  String Parent = AParent.empty() ? String(u".") : AParent;
  while (Parent.size() > 1 && Parent.back() == u'/') Parent.pop_back();
  // A sweep may take the folder between its making and its lock: another one is made then.
  for (int Essai = 0;; ++Essai) {
    std::string Modele = detail::CheminSysteme(Parent + PathDelim + String(APrefixe) + u"XXXXXX").string();
    // mkdtemp replaces the six X in Modele with the characters chosen and creates the folder with
    // mode 0700.
    if (!::mkdtemp(Modele.data())) throw EArchiveZipRefusee(Texte(SDossierTravailImpossible, {Parent, MessageErreurSysteme()}));
    FVerrou = ::open(Modele.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (FVerrou >= 0 && ::flock(FVerrou, LOCK_EX | LOCK_NB) == 0) {
      FChemin = detail::DepuisCheminSysteme(Modele);
      return;
    }
    // The code and its text are taken before close and rmdir, which may change errno.
    const int Erreur = errno;
    const String Message = MessageErreurSysteme();
    if (FVerrou >= 0) ::close(FVerrou);
    FVerrou = -1;
    ::rmdir(Modele.c_str());
    // ENOENT means the folder vanished before it was opened, EWOULDBLOCK that another process
    // holds its lock; both are worth a new folder. Essai runs from 0 to 3, so four tries at most;
    // any other error ends at once.
    if (Essai >= 3 || (Erreur != ENOENT && Erreur != EWOULDBLOCK))
      throw EArchiveZipRefusee(Texte(SDossierTravailImpossible, {detail::DepuisCheminSysteme(Modele), Message}));
  }
}

TDossierTravailPrive::~TDossierTravailPrive() {
  std::error_code Erreur;
  // The content goes while the lock is still held, so a sweep doesn't work on the folder at the
  // same time. The error code form keeps a failed removal from raising in a destructor.
  std::filesystem::remove_all(detail::CheminSysteme(FChemin), Erreur);
  ::close(FVerrou);
}

std::vector<String> SupprimerDossiersTravailAbandonnes(const String& ADossier, StringView APrefixe) {
  namespace fs = std::filesystem;
  std::vector<String> Supprimes;
  // Without a prefix the suffix rule alone would decide, and an ordinary folder named "backup",
  // six letters, would match.
  if (ADossier.empty() || APrefixe.empty()) return Supprimes;
  std::error_code Erreur;
  // With the error code, a folder that can't be listed gives an empty iteration and therefore an
  // empty result.
  for (const fs::directory_entry& E : fs::directory_iterator(detail::CheminSysteme(ADossier), Erreur)) {
    const String Nom = detail::DepuisCheminSysteme(E.path().filename());
    if (Nom.size() <= APrefixe.size() || StringView(Nom).substr(0, APrefixe.size()) != APrefixe ||
        !EstSuffixeDossierTravail(StringView(Nom).substr(APrefixe.size())))
      continue;
    struct stat Etat;
    const std::string Chemin = E.path().string();
    // lstat looks at the name itself, so a symbolic link to a folder is skipped, as is a folder
    // owned by another user.
    if (::lstat(Chemin.c_str(), &Etat) != 0 || !S_ISDIR(Etat.st_mode) || Etat.st_uid != ::geteuid()) continue;
    const int Fd = ::open(Chemin.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (Fd < 0) continue;
    // A run still at work holds its folder's lock.
    if (::flock(Fd, LOCK_EX | LOCK_NB) == 0) {
      std::error_code E2;
      fs::remove_all(E.path(), E2);
      // A name is reported only when its folder went entirely; one removed in part is left out.
      if (!E2) Supprimes.push_back(Nom);
    }
    ::close(Fd);
  }
  // Directory iteration has no defined order, so sorting makes the result repeatable.
  std::sort(Supprimes.begin(), Supprimes.end());
  return Supprimes;
}

// ---------------------------------------------------------------------------------------------

struct TEcrivainZip::TEtat {
  zip_t* Zip = nullptr;
  // Each string has its own allocation: libzip keeps pointers to the characters, which must not
  // move when the vector grows.
  std::vector<std::unique_ptr<std::string>> Octets;  // the memory entries, until the archive is written
  // Set at the first progress report of one half or more, so that MoitieEcrite is announced once.
  bool MoitieDite = false;
  // Removed after the zip is discarded (the body below runs first).
  std::unique_ptr<TDossierTravailPrive> Dossier;
  ~TEtat() {
    // Discarding writes nothing, so a writer destroyed before Terminer leaves no archive behind.
    if (Zip) zip_discard(Zip);
    Zip = nullptr;
  }
};

namespace {

// libzip's temporaries of the new files of earlier writers, beside their targets.
void SupprimerTemporairesAnciensEcrivains(const String& ADossier) {
  namespace fs = std::filesystem;
  std::error_code Erreur;
  for (const fs::directory_entry& E : fs::directory_iterator(detail::CheminSysteme(ADossier.empty() ? String(u".") : ADossier), Erreur)) {
    const String Nom = detail::DepuisCheminSysteme(E.path().filename());
    std::error_code E2;
    // The new file's own name has 32 + 4 = 36 characters, so the length test lets through just the
    // longer form with libzip's suffix. symlink_status doesn't follow links, so a link of that
    // name stays.
    if (Nom.size() > 36 && EstProvisoireEcrivainZip(Nom) && fs::is_regular_file(fs::symlink_status(E.path(), E2)))
      fs::remove(E.path(), E2);
  }
}

}  // namespace

// Sweeps first, then makes the locked folder, the empty file in it and the archive over that file.
// If a step raises, FEtat is already built and its destruction removes the folder.
TEcrivainZip::TEcrivainZip(const String& AFichier) : FEtat(std::make_unique<TEtat>()), FFichier(AFichier) {
  const String Dossier = ExtractFilePath(AFichier);
  // What killed writers left in this folder goes first.
  SupprimerDossiersTravailAbandonnes(Dossier.empty() ? String(u".") : Dossier, CPrefixeEcritureZip);
  SupprimerTemporairesAnciensEcrivains(Dossier);
  FEtat->Dossier = std::make_unique<TDossierTravailPrive>(Dossier, CPrefixeEcritureZip);
  FProvisoire = IncludeTrailingPathDelimiter(FEtat->Dossier->Chemin()) + TQVFactoryGUID::CreateGUIDHexa() + u".zip";
  const std::string Provisoire = detail::CheminSysteme(FProvisoire).string();
  // Made first, 0600: libzip gives its temporary the mode of the file it replaces.
  const int Fd = ::open(Provisoire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (Fd < 0) throw EArchiveZipRefusee(Texte(SArchiveEcriture, {AFichier, MessageErreurSysteme()}));
  ::close(Fd);
  int Code = 0;
  // ZIP_TRUNCATE ignores what the existing file holds, so the archive starts without entries.
  FEtat->Zip = zip_open(Provisoire.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &Code);
  if (!FEtat->Zip) throw EArchiveZipRefusee(Texte(SArchiveEcriture, {AFichier, MessageZipCode(Code)}));
  // The callback receives this writer's address, which stays valid because the class can't be
  // copied or moved and its state discards the archive on destruction. FEtape is read at call
  // time, so it may be set after construction.
  zip_register_progress_callback_with_state(
      FEtat->Zip, 0.01,
      [](zip_t*, double AProgression, void* AEcrivain) {
        auto* Ecrivain = static_cast<TEcrivainZip*>(AEcrivain);
        if (AProgression < 0.5 || Ecrivain->FEtat->MoitieDite || !Ecrivain->FEtape) return;
        Ecrivain->FEtat->MoitieDite = true;
        Ecrivain->FEtape(TEtape::MoitieEcrite);
      },
      nullptr, this);
}

bool EstProvisoireEcrivainZip(StringView ANom) {
  constexpr size_t CChiffres = 32;
  constexpr StringView CExtension = u".zip";
  // The length is tested first, so the substr calls never start past the end.
  if (ANom.size() < CChiffres + CExtension.size() || ANom.substr(CChiffres, CExtension.size()) != CExtension) return false;
  if (!std::all_of(ANom.begin(), ANom.begin() + CChiffres, EstHexaMajuscule)) return false;
  const StringView Reste = ANom.substr(CChiffres + CExtension.size());
  // Accepts exactly two lengths: 36 for the new file, and 43 when "." and six letters or digits
  // follow it.
  return Reste.empty() || (Reste.size() == 7 && Reste[0] == u'.' && std::all_of(Reste.begin() + 1, Reste.end(), EstAlphanumeriqueAscii));
}

TEcrivainZip::~TEcrivainZip() = default;

// Gives 0 once Terminer has succeeded, since the archive handle is then null.
Integer TEcrivainZip::NombreEntrees() const {
  return FEtat->Zip ? static_cast<Integer>(zip_get_num_entries(FEtat->Zip, 0)) : 0;
}

namespace {
// Takes charge of ASource whatever happens: libzip owns it once the entry is added, and both
// failure paths free it here. Callers must not free it themselves.
void AjouterSource(zip_t* AZip, const String& ANomStocke, zip_source_t* ASource) {
  const String Nom = NomEntreeZipAdmis(ANomStocke);
  if (Nom.empty()) {
    zip_source_free(ASource);
    throw EArchiveZipRefusee(Texte(SArchiveNomRefuse, {ANomStocke}));
  }
  // ZIP_FL_OVERWRITE replaces an entry that already has this name instead of failing on the
  // duplicate.
  const zip_int64_t Index = zip_file_add(AZip, StringVersUtf8(Nom).c_str(), ASource, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (Index < 0) {
    zip_source_free(ASource);
    throw EArchiveZipRefusee(Texte(SArchiveNomRefuse, {ANomStocke}));
  }
}
}  // namespace

void TEcrivainZip::AjouterFichier(const String& ANomStocke, const String& AFichierDisque) {
  if (!TFile::Exists(AFichierDisque)) throw EArchiveZipRefusee(Texte(SArchiveFichierIlisible, {AFichierDisque}));
  // From offset 0, and -1 for everything up to the end. libzip reads the content when the archive
  // is written, so the file must stay in place until Terminer.
  zip_source_t* Source = zip_source_file(FEtat->Zip, detail::CheminSysteme(AFichierDisque).string().c_str(), 0, -1);
  if (!Source) throw EArchiveZipRefusee(Texte(SArchiveFichierIlisible, {AFichierDisque}));
  AjouterSource(FEtat->Zip, ANomStocke, Source);
}

void TEcrivainZip::AjouterOctets(const String& ANomStocke, std::string AOctets) {
  // The bytes are parked in the state before libzip gets a pointer to them, since
  // zip_source_buffer with 0 neither copies nor frees them.
  FEtat->Octets.push_back(std::make_unique<std::string>(std::move(AOctets)));
  const std::string& O = *FEtat->Octets.back();
  zip_source_t* Source = zip_source_buffer(FEtat->Zip, O.data(), O.size(), 0);
  if (!Source) throw EArchiveZipRefusee(Texte(SArchiveEcriture, {FFichier, MessageZip(zip_get_error(FEtat->Zip))}));
  AjouterSource(FEtat->Zip, ANomStocke, Source);
}

namespace {

// The bytes of an entry read from a file when libzip writes the archive: through the
// descriptor given (kept open till then), or through the file opened again without following a
// link, which must be the one noted (device, inode) and hold at least the length noted.
struct TSourceFichierZip {
  int Descripteur = -1;   // held, or opened for the reading
  bool Tenu = false;      // the descriptor is held from the start
  // Used, with the device and inode below, only when no descriptor is held from the start.
  std::string Chemin;
  dev_t Peripherique = 0;
  ino_t Inode = 0;
  zip_uint64_t Longueur = 0;
  zip_uint64_t Position = 0;
  time_t Date = 0;
  // The last failure, which libzip fetches through ZIP_SOURCE_ERROR after a call has returned -1.
  zip_error_t Erreur;

  TSourceFichierZip() { zip_error_init(&Erreur); }
  // Two copies would close the same descriptor and release the same error twice.
  TSourceFichierZip(const TSourceFichierZip&) = delete;
  TSourceFichierZip& operator=(const TSourceFichierZip&) = delete;
  zip_int64_t Echouer(int AErreurZip, int AErreurSysteme) {
    zip_error_set(&Erreur, AErreurZip, AErreurSysteme);
    return -1;
  }
  // Starts a reading from the first byte, so the source can be opened again after a close.
  zip_int64_t Ouvrir() {
    Position = 0;
    if (Tenu) return 0;
    // O_NONBLOCK keeps the opening from waiting forever if a named pipe has taken the file's
    // place; fstat then turns it down.
    Descripteur = ::open(Chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (Descripteur < 0) return Echouer(ZIP_ER_OPEN, errno);
    struct stat Etat {};
    // A file that has grown is accepted, since Lire stops at Longueur; one that is shorter,
    // replaced or not regular is reported as changed.
    if (::fstat(Descripteur, &Etat) != 0 || !S_ISREG(Etat.st_mode) || Etat.st_dev != Peripherique ||
        Etat.st_ino != Inode || static_cast<zip_uint64_t>(Etat.st_size) < Longueur) {
      ::close(Descripteur);
      Descripteur = -1;
      return Echouer(ZIP_ER_CHANGED, 0);
    }
    return 0;
  }
  // Fills the buffer up to what remains of Longueur. With 100000 bytes noted and requests of
  // 65536, successive calls return 65536, 34464 and then 0, which tells libzip the end is reached.
  zip_int64_t Lire(void* AData, zip_uint64_t ATaille) {
    const zip_uint64_t Voulus = std::min(ATaille, Longueur - Position);
    zip_uint64_t Lus = 0;
    while (Lus < Voulus) {
      // pread takes its offset as an argument. A duplicated descriptor shares its position with
      // the caller's, which read would move.
      const ssize_t N = ::pread(Descripteur, static_cast<char*>(AData) + Lus, static_cast<size_t>(Voulus - Lus),
                                static_cast<off_t>(Position + Lus));
      if (N < 0 && errno == EINTR) continue;
      if (N < 0) return Echouer(ZIP_ER_READ, errno);
      if (N == 0) return Echouer(ZIP_ER_READ, EIO);  // shorter than noted
      Lus += static_cast<zip_uint64_t>(N);
    }
    Position += Lus;
    return static_cast<zip_int64_t>(Lus);
  }
  // A held descriptor stays open here, as Ouvrir relies on it for a further reading; the
  // destructor closes it.
  void Fermer() {
    if (!Tenu && Descripteur >= 0) ::close(Descripteur);
    if (!Tenu) Descripteur = -1;
  }
  ~TSourceFichierZip() {
    if (Descripteur >= 0) ::close(Descripteur);
    zip_error_fini(&Erreur);
  }
};

// The function libzip calls for each operation on the source, with the TSourceFichierZip as its
// state. Failures return -1 and leave their code in Erreur.
zip_int64_t RappelSourceFichierZip(void* AEtat, void* AData, zip_uint64_t ATaille, zip_source_cmd_t ACommande) {
  auto* S = static_cast<TSourceFichierZip*>(AEtat);
  switch (ACommande) {
    case ZIP_SOURCE_OPEN:
      return S->Ouvrir();
    case ZIP_SOURCE_READ:
      return S->Lire(AData, ATaille);
    case ZIP_SOURCE_CLOSE:
      S->Fermer();
      return 0;
    case ZIP_SOURCE_STAT: {
      if (ATaille < sizeof(zip_stat_t)) return S->Echouer(ZIP_ER_INVAL, 0);
      auto* Stat = static_cast<zip_stat_t*>(AData);
      zip_stat_init(Stat);
      Stat->size = S->Longueur;
      Stat->mtime = S->Date;
      // Only the size and date are declared known; libzip works out the rest, such as the
      // checksum, as it writes.
      Stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&S->Erreur, AData, ATaille);
    case ZIP_SOURCE_FREE:
      // libzip sends this when it drops the source, whether after writing, on a discard or through
      // zip_source_free; the state must not be used afterwards.
      delete S;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      return S->Echouer(ZIP_ER_OPNOTSUPP, 0);
  }
}

// If the source can't be created, the unique_ptr still owns the state and frees it. Once released
// it belongs to the source alone, so a name refused by AjouterSource frees it through
// ZIP_SOURCE_FREE, once.
void AjouterSourceFichier(zip_t* AZip, const String& ANomStocke, std::unique_ptr<TSourceFichierZip> AEtat,
                          const String& AFichierMessage) {
  zip_source_t* Source = zip_source_function(AZip, RappelSourceFichierZip, AEtat.get());
  if (!Source) throw EArchiveZipRefusee(Texte(SArchiveFichierIlisible, {AFichierMessage}));
  AEtat.release();  // the source's now: freed with it
  AjouterSource(AZip, ANomStocke, Source);
}

}  // namespace

void TEcrivainZip::AjouterDescripteur(const String& ANomStocke, int ADescripteur, Int64 ALongueur) {
  auto Etat = std::make_unique<TSourceFichierZip>();
  // The duplicate goes straight into Etat, whose destructor closes it if a check below raises. The
  // caller may close its own descriptor as soon as this returns.
  Etat->Descripteur = ADescripteur < 0 ? -1 : ::fcntl(ADescripteur, F_DUPFD_CLOEXEC, 0);
  struct stat Fichier {};
  if (Etat->Descripteur < 0 || ALongueur < 0 || ::fstat(Etat->Descripteur, &Fichier) != 0)
    throw EArchiveZipRefusee(Texte(SArchiveFichierIlisible, {ANomStocke}));
  Etat->Tenu = true;
  // The length isn't compared with the file's size here: if the file ends sooner, Lire fails with
  // EIO while Terminer writes.
  Etat->Longueur = static_cast<zip_uint64_t>(ALongueur);
  Etat->Date = Fichier.st_mtime;
  AjouterSourceFichier(FEtat->Zip, ANomStocke, std::move(Etat), ANomStocke);
}

bool TEcrivainZip::AjouterFichierOrdinaire(const String& ANomStocke, const String& AFichier) {
  const std::string Chemin = detail::CheminSysteme(AFichier).string();
  // O_NOFOLLOW makes a link fail to open, and O_NONBLOCK avoids waiting on a named pipe, so both
  // end in false.
  const int Descripteur = ::open(Chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (Descripteur < 0) return false;
  struct stat Etat {};
  const bool Ordinaire = ::fstat(Descripteur, &Etat) == 0 && S_ISREG(Etat.st_mode);
  ::close(Descripteur);
  if (!Ordinaire) return false;
  // Tenu stays false: only the path and identity are kept, so adding many files doesn't hold a
  // descriptor for each until the end.
  auto Source = std::make_unique<TSourceFichierZip>();
  Source->Chemin = Chemin;
  Source->Peripherique = Etat.st_dev;
  Source->Inode = Etat.st_ino;
  Source->Longueur = static_cast<zip_uint64_t>(Etat.st_size);
  Source->Date = Etat.st_mtime;
  AjouterSourceFichier(FEtat->Zip, ANomStocke, std::move(Source), AFichier);
  return true;
}

// Call it once, after the last entry: the handle is null afterwards. The target is untouched until
// the rename, so a failure before it leaves the old archive in place. The entries are counted
// first because zip_close releases the archive.
void TEcrivainZip::Terminer() {
  // An archive without entries is still a file: libzip writes none, so its end record is.
  const bool Vide = zip_get_num_entries(FEtat->Zip, 0) == 0;
  if (FEtape) FEtape(TEtape::EntreesDonnees);
  // Here the sources are read and compressed, so a file that has changed or vanished is reported
  // now. A failed zip_close leaves the handle valid, and the state's destructor discards it.
  if (zip_close(FEtat->Zip) != 0)
    throw EArchiveZipRefusee(Texte(SArchiveEcriture, {FFichier, MessageZip(zip_get_error(FEtat->Zip))}));
  // zip_close has freed the archive; without this the destructor would discard it a second time.
  FEtat->Zip = nullptr;
  const std::string Provisoire = detail::CheminSysteme(FProvisoire).string();
  if (Vide) {
    // The end record without a comment takes 22 bytes. The four given are its signature, and the
    // 18 others are zero by initialisation: no entries and a directory of size 0.
    static constexpr char CFinVide[22] = {'P', 'K', 5, 6};
    if (EcrireFichierAtomique(FProvisoire, CFinVide, sizeof CFinVide, 0600) != 0)
      throw EArchiveZipRefusee(Texte(SArchiveEcriture, {FFichier, MessageErreurSysteme()}));
  }
  ::chmod(Provisoire.c_str(), 0600);
  const int Fd = ::open(Provisoire.c_str(), O_RDONLY | O_CLOEXEC);
  // The content is forced to disk before the rename; otherwise a crash could leave the target's
  // name on an incomplete file.
  if (Fd < 0 || ::fsync(Fd) != 0) {
    if (Fd >= 0) ::close(Fd);
    throw EArchiveZipRefusee(Texte(SArchiveEcriture, {FFichier, MessageErreurSysteme()}));
  }
  ::close(Fd);
  if (FEtape) FEtape(TEtape::Ecrite);
  // The work folder lies beside the target, so this stays within one file system and replaces the
  // old archive in a single step: a reader sees either the old file or the new one.
  if (::rename(Provisoire.c_str(), detail::CheminSysteme(FFichier).string().c_str()) != 0)
    throw EArchiveZipRefusee(Texte(SArchiveEcriture, {FFichier, MessageErreurSysteme()}));
  FProvisoire.clear();
  // Removes the private folder and releases its lock now instead of at the writer's destruction.
  FEtat->Dossier.reset();
  ForcerDossierSurDisque(FFichier);
}

}  // namespace qv
