/*
 * Rewrites a base file through the first installed converter library that accepts its version.
 * Compacter walks the candidate libraries in sorted order, keeps the chosen one loaded, and hands
 * its entry points to Convertir, which reads the file, converts it in memory, writes the backup
 * copy and only then replaces the file. Failures inside the conversion come back as false and are
 * turned into one exception at the end, after the progress is closed and the library unloaded. The
 * test hook is shared by the whole process.
 */
#include "app/CompactageNetBase.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>

#include "app/CmdLine.h"
#include "app/InformationApplication.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "store/ExceptionsNet.h"

#ifndef QV_DOSSIER_CONVERTISSEURS_BASE
#define QV_DOSSIER_CONVERTISSEURS_BASE "/usr/lib/quorvale/convertisseurs"
#endif

namespace qv {

namespace {

extern "C" {
using TFonctionVersionEstGeree = bool (*)(unsigned char, unsigned char, unsigned char, unsigned char, unsigned char);
using TFonctionConvertir = bool (*)(const void*, long long, void**, int*);
using TFonctionLibererMemoire = void (*)(void*);
}

// A function-local static, so the hook exists from its first use, whatever the initialisation
// order of other globals; while it is empty, Etape does nothing.
std::function<void(TCompactageNetBase::TypeEtapeCompactage)>& PointDArret() {
  static std::function<void(TCompactageNetBase::TypeEtapeCompactage)> LPoint;
  return LPoint;
}

void Etape(TCompactageNetBase::TypeEtapeCompactage AEtape) {
  if (PointDArret()) PointDArret()(AEtape);
}

void Journaliser(const String& AInfos) {
  AjouterEvenementSiPublie(u"Base", u"Anomalie", AInfos, String(), 1);
}

// Neither the group nor others may write it (nor may it be other than a plain file or folder).
bool ProtegeEnEcriture(const std::filesystem::path& AChemin, bool ADossier) {
  // stat follows symbolic links, so the type and mode judged are those of the target. A path that
  // cannot be examined counts as unprotected.
  struct stat Etat {};
  if (::stat(AChemin.c_str(), &Etat) != 0) return false;
  if (ADossier ? !S_ISDIR(Etat.st_mode) : !S_ISREG(Etat.st_mode)) return false;
  return (Etat.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// A loaded library, unloaded with the object.
class TBibliotheque {
 public:
  // RTLD_NOW makes a library with an unresolved function fail here rather than in the middle of a
  // conversion. RTLD_LOCAL keeps its symbols from resolving references in libraries loaded later,
  // which matters because the converters export the same three names.
  explicit TBibliotheque(const String& ANom) : FPoignee(::dlopen(detail::CheminSysteme(ANom).c_str(), RTLD_NOW | RTLD_LOCAL)) {}
  ~TBibliotheque() {
    if (FPoignee) ::dlclose(FPoignee);
  }
  TBibliotheque(const TBibliotheque&) = delete;
  TBibliotheque& operator=(const TBibliotheque&) = delete;
  bool Chargee() const { return FPoignee != nullptr; }
  template <class F>
  F Fonction(const char* ANom) const {
    return reinterpret_cast<F>(::dlsym(FPoignee, ANom));
  }

 private:
  void* FPoignee;
};

// The whole file; false when it cannot be read or is larger than a conversion takes.
bool LireFichier(const String& ANom, TBytes& AContenu) {
  // Opening for writing too makes a file that this process may not modify fail here, before the
  // converter is called.
  const int Descripteur = ::open(detail::CheminSysteme(ANom).c_str(), O_RDWR | O_CLOEXEC);
  if (Descripteur < 0) return false;
  struct stat Etat {};
  bool Lu = ::fstat(Descripteur, &Etat) == 0 && S_ISREG(Etat.st_mode) &&
            Etat.st_size <= std::numeric_limits<int>::max();
  if (Lu) {
    AContenu.resize(static_cast<size_t>(Etat.st_size));
    for (size_t Total = 0; Lu && Total < AContenu.size();) {
      const ssize_t N = ::read(Descripteur, AContenu.data() + Total, AContenu.size() - Total);
      if (N < 0 && errno == EINTR) continue;
      // A read of 0 bytes before the expected size means that the file shrank meanwhile; the
      // partial content is refused. An empty file never enters the loop and counts as read.
      if (N <= 0) Lu = false;
      else Total += static_cast<size_t>(N);
    }
  }
  ::close(Descripteur);
  return Lu;
}

unsigned ModeFichier(const String& ANom) {
  struct stat Etat {};
  // The replacement is a new file, so the permissions of the old one must be looked up and passed
  // on; 0600 is the fallback when they cannot be read.
  if (::stat(detail::CheminSysteme(ANom).c_str(), &Etat) != 0) return 0600;
  return Etat.st_mode & 07777;
}

// The conversion by the library taken; false when it fails, the file then unchanged.
bool Convertir(const String& ANomFichier, TFonctionConvertir AConvertir, TFonctionLibererMemoire ALiberer) {
  TBytes Contenu;
  if (!LireFichier(ANomFichier, Contenu)) return false;
  void* Resultat = nullptr;
  int Taille = 0;
  bool Fait = false;
  try {
    const bool Converti = AConvertir(Contenu.data(), static_cast<long long>(Contenu.size()), &Resultat, &Taille);
    // A null result is accepted only with size 0. The test on the sign must come before the cast
    // to size_t below, which would turn -1 into a huge length.
    if (Converti && Taille >= 0 && (Resultat || Taille == 0)) {
      Etape(TCompactageNetBase::ECB_AvantCopie);
      const String Copie = TCompactageNetBase::NomCopieAvantCompactage(ANomFichier);
      // The copy holds the bytes read before the conversion. If it cannot be written, the base is
      // not touched and Fait stays false.
      if (EcrireFichierAtomique(Copie, Contenu.data(), Contenu.size(), 0600) == 0) {
        Etape(TCompactageNetBase::ECB_ApresCopie);
        Fait = EcrireFichierAtomique(ANomFichier, Resultat, static_cast<size_t>(Taille), ModeFichier(ANomFichier)) == 0;
        if (Fait) Etape(TCompactageNetBase::ECB_ApresReecriture);
      }
    }
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TCompactageNetBase.Convertir");
    Fait = false;
  }
  // The buffer belongs to the library, so its own routine must release it, while it is still
  // loaded. Placed after the catch, this also covers a result that was refused or a step that
  // threw.
  if (Resultat) ALiberer(Resultat);
  return Fait;
}

}  // namespace

TCompactageNetBase::TCompactageNetBase(const String& ADossierBibliotheques)
    : TObjetInterfacable(true), FDossier(ADossierBibliotheques) {}

void TCompactageNetBase::SetPointDArretEssai(std::function<void(TypeEtapeCompactage)> APoint) {
  PointDArret() = std::move(APoint);
}

String TCompactageNetBase::NomCopieAvantCompactage(const String& ANomFichier) {
  // For a base named Clients, the names tried are Clients_CMD.bak, then Clients_CMD1.bak,
  // Clients_CMD2.bak and so on, so an earlier backup is not overwritten.
  const String Racine = ChangeFileExt(ANomFichier, String()) + u"_CMD";
  String Nom = Racine + u".bak";
  for (Integer I = 1; TPath::Exists(Nom); ++I) Nom = Racine + IntToStr(I) + u".bak";
  return Nom;
}

std::vector<String> TCompactageNetBase::BibliothequesCandidates() const {
  std::vector<String> Noms;
  std::error_code Erreur;
  const std::filesystem::path Dossier = detail::CheminSysteme(FDossier);
  if (FDossier.empty() || !std::filesystem::is_directory(Dossier, Erreur)) return Noms;
  if (!ProtegeEnEcriture(Dossier, true)) {
    Journaliser(u"Bibliothèques de conversion ignorées : le dossier " + FDossier +
                u" est modifiable par d'autres utilisateurs");
    return Noms;
  }
  for (const auto& Entree : std::filesystem::directory_iterator(Dossier, Erreur)) {
    const std::string Nom = Entree.path().filename().string();
    // The prefix must be at position 0 and the last extension exactly ".so": ConvBase2.so passes,
    // while libConvBase.so and ConvBase.so.1 do not.
    if (Nom.rfind("ConvBase", 0) != 0 || Entree.path().extension() != ".so") continue;
    if (!ProtegeEnEcriture(Entree.path(), false)) {
      Journaliser(u"Bibliothèque de conversion ignorée : " + detail::DepuisCheminSysteme(Entree.path()) +
                  u" est modifiable par d'autres utilisateurs");
      continue;
    }
    Noms.push_back(detail::DepuisCheminSysteme(Entree.path()));
  }
  // Directory iteration has no defined order. Sorting makes the choice repeatable when several
  // libraries accept the same version.
  std::sort(Noms.begin(), Noms.end());
  return Noms;
}

bool TCompactageNetBase::Compacter(const String& ANomFichier, TypeProduitQuorvale AProduit, IProgression* AProgression,
                                   const TypeVersion& AVersion) {
  if (String Nom; TCmdLine::ValeurParam(u"DllConvBase", Nom))
    Journaliser(u"Option DllConvBase ignorée : seules les bibliothèques installées convertissent les bases (" + Nom + u")");
  Byte Numeros[4] = {};
  // Versions with fewer than four numbers are completed with zeros: 7.2 is presented as 7, 2, 0,
  // 0.
  for (size_t I = 0; I < 4 && I < AVersion.Numeros.size(); ++I) Numeros[I] = static_cast<Byte>(AVersion.Numeros[I]);
  std::unique_ptr<TBibliotheque> Prise;
  for (const String& Nom : BibliothequesCandidates()) {
    auto Bibliotheque = std::make_unique<TBibliotheque>(Nom);
    // This test must precede the symbol lookups: with glibc, dlsym on a null handle searches the
    // symbols already loaded in the process instead of failing.
    if (!Bibliotheque->Chargee()) continue;
    const auto VersionEstGeree = Bibliotheque->Fonction<TFonctionVersionEstGeree>("VersionEstGeree");
    if (!VersionEstGeree || !Bibliotheque->Fonction<TFonctionConvertir>("Convertir") ||
        !Bibliotheque->Fonction<TFonctionLibererMemoire>("LibererMemoire"))
      continue;
    if (VersionEstGeree(static_cast<unsigned char>(AProduit), Numeros[0], Numeros[1], Numeros[2], Numeros[3])) {
      // Ownership moves out of the loop so that the library stays loaded; the ones turned down are
      // unloaded at the end of their iteration.
      Prise = std::move(Bibliotheque);
      break;
    }
  }
  if (!Prise) {
    // Without application information, this plain dotted form stays in the message and the
    // application name is empty.
    String NomVersion = VersionEnChaine(AVersion, u".");
    String NomApplication;
    if (const TRef<IInformationApplication> Information = GetInformationApplication()) {
      Information->VersionEnTexte(AVersion, 3, NomVersion, Information->GetNomProduit() + u" ");
      Information->VersionEnTexte(Information->GetVersion(), 3, NomApplication, Information->GetNomProduit() + u" ");
    }
    throw EExceptionAbandonLecture(
        CommandeSurConversion, NouvelleErreur(Texte(SOuvertureImpossible) + u"\r\n" + Texte(SCauseCommandeSurConversion) +
                                              u"\r\n" + Texte(SCauseCommandeSurConversionSuite, {NomVersion, NomApplication})));
  }
  // The cast gives null both for a null progress and for one that has no step interface; the
  // conversion then runs without display.
  auto* Etapes = dynamic_cast<IProgressionEtapes*>(AProgression);
  if (Etapes) {
    Etapes->SetTitre(Texte(SCompactageEnCours));
    Etapes->Reinitialiser();
  }
  bool Fait = false;
  // Convertir reads the file outside its own try block, so a failed allocation for the content
  // arrives here. Catching it lets Terminer run and leads to the same ErreurInconnue as a refused
  // conversion.
  try {
    Fait = Convertir(ANomFichier, Prise->Fonction<TFonctionConvertir>("Convertir"),
                     Prise->Fonction<TFonctionLibererMemoire>("LibererMemoire"));
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TCompactageNetBase.Compacter");
  }
  if (Etapes) Etapes->Terminer();
  // Unloading has to wait until Convertir has returned, since the function pointers it was given
  // lead into this library.
  Prise.reset();
  if (!Fait)
    throw EExceptionAbandonLecture(ErreurInconnue, NouvelleErreur(Texte(SOuvertureImpossible) + u"\r\n" +
                                                                  Texte(SInstallationNePermetPasDeLire)));
  return true;
}

String DossierConvertisseursBaseInstalles() { return Utf8VersString(QV_DOSSIER_CONVERTISSEURS_BASE); }

}  // namespace qv
