/*
 * Swaps the open handles of a base's files for memory-backed ones and later swaps them back.
 * Preparer asks HandleMemoire for one handle a file; the default one has Remplir fill a memory
 * stream, from the disk stream, bytes read ahead or an agglomerated stream, while the image
 * provider replaces HandleMemoire itself. The real handles wait in FHandlesReels, matched to the
 * files by position alone, so Restaurer must get the same list in the same order.
 */
#include "store/FournisseurFluxLecture.h"

#include "core/base/RessourcesFlux.h"
#include "store/ExceptionsNet.h"
#include "store/FichierReseau.h"
#include "store/LectureAnticipee.h"
#include "store/NetFichier.h"

namespace qv {

TFournisseurFluxLecture::~TFournisseurFluxLecture() = default;

// All the copies are built before the first exchange, so an exception from HandleMemoire leaves
// each file on the handle it had.
void TFournisseurFluxLecture::Preparer(const std::vector<INetFichier*>& AFichiers) {
  std::vector<std::unique_ptr<TFichierReseau>> Memoires;
  Memoires.reserve(AFichiers.size());
  for (INetFichier* Fichier : AFichiers) Memoires.push_back(HandleMemoire(Fichier));
  FHandlesReels.clear();
  for (size_t I = 0; I < AFichiers.size(); ++I)
    FHandlesReels.push_back(AFichiers[I]->EchangerHandle(std::move(Memoires[I])));
  FPrepare = true;
}

std::unique_ptr<TFichierReseau> TFournisseurFluxLecture::HandleMemoire(INetFichier* AFichier) {
  auto Flux = std::make_unique<TMemoryStream>();
  Remplir(AFichier, *Flux);
  Flux->SetPosition(0);
  // A file may have no open handle when the provider does not read from it; the memory then takes
  // the plain binary formatter class.
  const TFichierReseau* Reel = AFichier->GetHandle();
  const TClasseFormatterBinaire& Classe = Reel ? Reel->ClasseFormatter() : TClasseFormatterBinaire::DeBinaryFormatter();
  return TFichierReseau::CreerSurFlux(std::move(Flux), Classe);
}

void TFournisseurFluxLecture::Restaurer(const std::vector<INetFichier*>& AFichiers) {
  if (!FPrepare) return;
  for (size_t I = 0; I < AFichiers.size() && I < FHandlesReels.size(); ++I)
    AFichiers[I]->EchangerHandle(std::move(FHandlesReels[I]));
  FHandlesReels.clear();
  FPrepare = false;
}

void TFournisseurFluxLectureFichiersVerrouilles::Remplir(INetFichier* AFichier, TMemoryStream& AFlux) {
  TFichierReseau* Handle = AFichier->GetHandle();
  if (!Handle) throw EExceptionLectureFichier(Texte(SFichierNonVerrouille, {AFichier->GetNomComplet()}));
  TStream* Source = Handle->Flux();
  const Int64 Taille = Source->GetSize();
  Int64 Copie = -1;
  // Read ahead whole and not written since: the file's bytes, the file left where a read of
  // them leaves it.
  TFileStream* Fichier = Handle->FluxFichier();
  TBytes Anticipes;
  if (FLectureAnticipee && Fichier && FLectureAnticipee->Prendre(Fichier->Descripteur(), Taille, Anticipes)) {
    AFlux.Adopter(std::move(Anticipes));
    Source->SetPosition(Taille);
    return;
  }
  try {
    // The memory takes the file's size once and the file is read straight into it.
    AFlux.SetSize(Taille);
    Source->SetPosition(0);
    Copie = Taille > 0 ? Source->Read(AFlux.Memory(), Taille) : 0;
  } catch (const std::exception&) {
    // -1 differs from any size, so an exception on an empty file (Taille 0) still raises below,
    // where a normal copy gives 0 and passes.
    Copie = -1;
  }
  if (Copie != Taille) throw EExceptionLectureFichier(Texte(SErreurLectureFlux));
}

void TFournisseurFluxLectureFluxAgglomere::Remplir(INetFichier*, TMemoryStream& AFlux) {
  FFormatter->LireFluxAvecTaille(&AFlux);
}

TFournisseurFluxLectureImages::TFournisseurFluxLectureImages(std::vector<std::unique_ptr<TFichierReseau>> AImages)
    : TFournisseurFluxLecture(true), FImages(std::move(AImages)) {}

TFournisseurFluxLectureImages::~TFournisseurFluxLectureImages() = default;

std::unique_ptr<TFichierReseau> TFournisseurFluxLectureImages::HandleMemoire(INetFichier* AFichier) {
  std::unique_ptr<TFichierReseau> Image = FSuivante < FImages.size() ? std::move(FImages[FSuivante]) : nullptr;
  // The rank moves on even when the slot is empty, which keeps the later images matched to their
  // files.
  ++FSuivante;
  if (!Image) return TFournisseurFluxLecture::HandleMemoire(AFichier);
  Image->Flux()->SetPosition(0);
  return Image;
}

}  // namespace qv
