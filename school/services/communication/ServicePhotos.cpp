/*
 * Stores, deletes and returns people's photos as JPEG files whose paths come from the base's photo
 * queries. A write decodes the stream before touching the file; the single read and the bulk reads
 * share PhotoLue, which decodes the file again and answers empty when no picture can be had. A
 * failed write therefore raises, while a photo that cannot be located counts as absent for
 * reading, filtering and deleting. The constructor publishes the two interfaces and declares which
 * arguments are article numbers, and of which table.
 */
#include "school/services/communication/ServicePhotos.h"

#include <filesystem>

#include "core/base/ResourceString.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/systeme/ImagesPhoto.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/I_LocalisationPersistancePhoto.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/core/Requetes_Photo.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "services/ResultatsServices.h"
#include "services/SerialisateursArticles.h"

namespace qv {

QV_RESOURCESTRING(SPhotoJpegInvalide, u"Image JPEG invalide")

namespace fs = std::filesystem;

namespace {

// The closing throw keeps the [[noreturn]] promise whatever Lever does, since returning from such
// a function is undefined behaviour.
[[noreturn]] void LeverErreurFichierPhoto() {
  const TRef<IResultat> Erreur(Construire<TResultatErreurFichierPhoto>(true));
  Erreur->Lever();
  throw Exception(Texte(SResultatErreurFichierPhoto));  // not reached: Lever raises
}

// A regular file (a link not followed) of at most the pictures' bound, read whole; empty otherwise.
TBytes LireFichierPhoto(const String& AChemin) {
  TBytes Octets;
  // The return value is not looked at: callers judge by Octets alone, so an empty file and a
  // refused one look alike to them.
  LireFichierOrdinaire(AChemin, static_cast<size_t>(CTailleFichierImageMaximum), false, Octets);
  return Octets;
}

// Least significant byte first, whatever the machine's own order: 300 (0x12C) goes out as 2C 01 00
// 00.
void EcrireEntier32(TStream& AFlux, uint32_t AValeur) {
  const Byte Octets[4] = {Byte(AValeur), Byte(AValeur >> 8), Byte(AValeur >> 16), Byte(AValeur >> 24)};
  AFlux.WriteBuffer(Octets, 4);
}

}  // namespace

QV_DEFINIR_CLASSE(TServicePhotos, TServicesBaseTransactionnel)

TServicePhotos::TServicePhotos(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase) {
  Recenser<IServicePhotos>(8);
  const TRef<TProxyAutoServiceInvocable> Proxy = TProxyAutoServiceInvocable::Creer<IServicePhotosServeur>();
  for (const char16_t* Lecture : {u"LirePhoto", u"LireToutesPhotosEleveDeGroupe", u"LireToutesPhotosEleveDeClasse",
                                  u"FiltrerTableauRessourceAvecPhoto"})
    Proxy->DefinirAutorisationsSpeciales(Lecture, 12);
  // Registered before the declarations below, because the group and class parameters are declared
  // on the proxy that the list returns for this IID.
  RecenserProxy(IServicePhotosServeur::IID, Proxy, 8);
  // The same number means a different article for each kind, so every number is tied to the AGenre
  // argument of its call. Operations and parameters are named as text: after a rename the compiler
  // will not point here.
  DeclarerNumerosParGenre<TypeGenreRessourcePhoto>(
      AListeProxies, IServicePhotos::IID, ABase,
      {{u"EcrirePhoto", u"ANumeroArticle"}, {u"SupprimerPhoto", u"ANumeroArticle"},
       {u"SupprimerPhotosTableauRessourcePhoto", u"ANumerosArticles.Elements"}},
      u"AGenre");
  DeclarerNumerosParGenre<TypeGenreRessourcePhoto>(
      AListeProxies, IServicePhotosServeur::IID, ABase,
      {{u"LirePhoto", u"ANumeroArticle"}, {u"FiltrerTableauRessourceAvecPhoto", u"ANumerosArticles.Elements"}}, u"AGenre");
  // These two numbers belong to one fixed table each, so no kind argument goes with them.
  if (auto* P = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListeProxies->GetProxy(IServicePhotosServeur::IID).get())) {
    DeclarerParametreNumeroArticle(P, u"LireToutesPhotosEleveDeGroupe", u"ANumeroGroupe", TableDeBase<TXiGroupe>(ABase));
    DeclarerParametreNumeroArticle(P, u"LireToutesPhotosEleveDeClasse", u"ANumeroClasse", TableDeBase<TXiClasse>(ABase));
  }
}

const TRequetesPhoto& TServicePhotos::RequetesPhoto() const {
  // The reference cast requires a TBaseXiVlt. Missing queries raise an Exception, which
  // EcrirePhoto lets through and the other operations take as "no photo".
  const TRequetesPhoto* R = dynamic_cast<TBaseXiVlt&>(*BaseXi()).Requetes<TRequetesPhoto>();
  if (!R) throw Exception(Texte(SLocalisationPhotoAbsente));
  return *R;
}

void TServicePhotos::EcrirePhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumeroArticle, TFluxSerialisable* AStream) {
  const fs::path Chemin = detail::CheminSysteme(RequetesPhoto().GetCheminPhoto(AGenre, ANumeroArticle));
  std::error_code E;
  fs::create_directories(Chemin.parent_path(), E);
  // The error code of the creation is ignored and the folder itself is checked, so one that
  // already existed passes. This comes before the picture is examined: an invalid picture can
  // still leave a new folder behind.
  if (!fs::is_directory(Chemin.parent_path(), E)) LeverErreurFichierPhoto();
  TImageJpeg Image;
  // The order matters: null first, then the size, and only then the decoding, so nothing above the
  // bound reaches the decoder. A size equal to the bound is accepted.
  if (!AStream || AStream->GetSize() > CTailleFichierImageMaximum ||
      !Image.ChargerJpeg(AStream->Memory(), static_cast<size_t>(AStream->GetSize())))
    throw Exception(Texte(SPhotoJpegInvalide));
  // Written beside, then renamed over whatever is at the photo's place (a link replaced as such).
  if (EcrireFichierAtomique(detail::DepuisCheminSysteme(Chemin), Image.Donnees().data(), Image.Donnees().size(), 0644) != 0)
    LeverErreurFichierPhoto();
}

void TServicePhotos::SupprimerPhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumeroArticle) {
  if (!TSingletonDictionnaireExtensions::GetExtension(ILocalisationPersistancePhoto::IID)) return;
  try {
    const fs::path Chemin = detail::CheminSysteme(RequetesPhoto().GetCheminPhoto(AGenre, ANumeroArticle));
    std::error_code E;
    // symlink_status describes the link itself, not its target. A missing file is neither a
    // regular file nor a link, so deleting an absent photo does nothing.
    const fs::file_status Etat = fs::symlink_status(Chemin, E);
    // A link goes as a link (remove never follows it); a folder at the photo's place stays.
    if (fs::is_regular_file(Etat) || fs::is_symlink(Etat)) fs::remove(Chemin, E);
  } catch (const Exception&) {
  }
}

void TServicePhotos::SupprimerPhotosTableauRessourcePhoto(TypeGenreRessourcePhoto AGenre,
                                                          const TCardinalDynArray& ANumerosArticles) {
  // SupprimerPhoto swallows each Exception, so one failure does not stop the rest, and a number
  // given twice finds nothing the second time.
  for (const Cardinal N : ANumerosArticles) SupprimerPhoto(AGenre, N);
}

TBytes TServicePhotos::PhotoLue(TypeGenreRessourcePhoto AGenre, Cardinal ANumeroArticle) const {
  try {
    const TBytes Octets = LireFichierPhoto(RequetesPhoto().GetCheminPhoto(AGenre, ANumeroArticle));
    TImageJpeg Image;
    if (Octets.empty() || !Image.ChargerJpeg(Octets.data(), Octets.size())) return {};
    return Image.Donnees();
  } catch (const Exception&) {
    return {};
  }
}

void TServicePhotos::LirePhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumeroArticle, TFluxSerialisable* AStream) {
  if (!AStream) return;
  // Emptied before the reading, so that an absent photo leaves a stream of size zero and not its
  // former contents.
  AStream->SetSize(0);
  const TBytes Photo = PhotoLue(AGenre, ANumeroArticle);
  if (!Photo.empty()) AStream->WriteBuffer(Photo.data(), static_cast<Int64>(Photo.size()));
  AStream->SetPosition(0);
}

void TServicePhotos::LireToutesPhotosDeRessource(TypeGenreRessource AGenre, Cardinal ANumero, TFluxSerialisable* AStream) {
  if (!AStream) return;
  const TRequetesEleveVlt* Requetes = dynamic_cast<TBaseXiVlt&>(*BaseXi()).Requetes<TRequetesEleveVlt>();
  const std::vector<Cardinal> Eleves =
      Requetes ? Requetes->ElevesDeRessourceSurAnnee(AGenre, ANumero).GetTableau() : std::vector<Cardinal>{};
  // Returns before the count is written: no students gives no bytes at all, while students without
  // a single photo give a count of zero.
  if (Eleves.empty()) return;
  TXiEleve* Table = TableDeBase<TXiEleve>(BaseXi());
  // The count is known only after the loop, so a zero holds its place and Debut remembers where.
  // Writing starts at the current position, and the stream is not emptied as in LirePhoto. Photos
  // of 1000 and 500 bytes take 4 + (8 + 1000) + (8 + 500) = 1520 bytes.
  const Int64 Debut = AStream->GetPosition();
  EcrireEntier32(*AStream, 0);
  uint32_t Nombre = 0;
  for (const Cardinal N : Eleves) {
    const TBytes Photo = PhotoLue(PHOTO_Eleve, N);
    if (Photo.empty() || !Table->ArticleExiste(N)) continue;
    // The record carries the student's Ident, not the article number N used to find the photo.
    EcrireEntier32(*AStream, Table->Lire(N).Ident);
    EcrireEntier32(*AStream, static_cast<uint32_t>(Photo.size()));
    AStream->WriteBuffer(Photo.data(), static_cast<Int64>(Photo.size()));
    ++Nombre;
  }
  // With no photo the placeholder is already right. Otherwise the position goes back to the end
  // after the count is patched, so that whatever is written next follows the last photo.
  if (Nombre != 0) {
    const Int64 Fin = AStream->GetPosition();
    AStream->SetPosition(Debut);
    EcrireEntier32(*AStream, Nombre);
    AStream->SetPosition(Fin);
  }
}

void TServicePhotos::LireToutesPhotosEleveDeGroupe(Cardinal ANumeroGroupe, TFluxSerialisable* AStream) {
  LireToutesPhotosDeRessource(TypeGenreRessource::Groupe, ANumeroGroupe, AStream);
}

void TServicePhotos::LireToutesPhotosEleveDeClasse(Cardinal ANumeroClasse, TFluxSerialisable* AStream) {
  LireToutesPhotosDeRessource(TypeGenreRessource::Classe, ANumeroClasse, AStream);
}

TTableauAvecPhoto TServicePhotos::FiltrerTableauRessourceAvecPhoto(TypeGenreRessourcePhoto AGenre,
                                                                   const TCardinalDynArray& ANumerosArticles) {
  TTableauAvecPhoto Avec;
  Avec.reserve(ANumerosArticles.size());
  // One entry per number, in the same order, so the caller matches them by index. The try stands
  // inside the loop: a number whose path cannot be had gets 0 and the following ones are still
  // examined.
  for (const Cardinal N : ANumerosArticles) {
    bool Existe = false;
    try {
      std::error_code E;
      // Only the kind of file is examined, nothing is decoded: 1 means a regular file is there,
      // not that PhotoLue would accept its contents.
      Existe = fs::is_regular_file(fs::symlink_status(detail::CheminSysteme(RequetesPhoto().GetCheminPhoto(AGenre, N)), E));
    } catch (const Exception&) {
    }
    Avec.push_back(Existe ? 1 : 0);
  }
  return Avec;
}

QV_SERVICE_LOCAL(TServicePhotos)

}  // namespace qv
