// Read-stream providers: before a base is read, each of its files gets a memory copy of its
// content in place of its open handle, so that reading never works on the disk stream; after
// the read, the real handles are put back.
#pragma once

#include <memory>
#include <vector>

#include "core/serial/BinaryFormatter.h"
#include "core/base/ResourceString.h"
#include "store/I_NetFichier.h"

namespace qv {

class TLectureAnticipee;

QV_RESOURCESTRING(SFichierNonVerrouille, u"Fichier %s non verrouillé")

struct IFournisseurFluxLecture : virtual IInterface {
  static constexpr TGUID IID = GUID("{9D8C2F1C-8C9D-4605-9FC1-1A874942EE6A}");
  // Fills a memory copy for each file in order, then gives every file its memory-backed
  // handle, keeping the real ones. A failure while filling frees the copies made so far.
  virtual void Preparer(const std::vector<INetFichier*>& AFichiers) = 0;
  // Gives each file its real handle back and frees its memory copy.
  virtual void Restaurer(const std::vector<INetFichier*>& AFichiers) = 0;
};

// Self-destroying.
class TFournisseurFluxLecture : public TObjetInterfacable, public virtual IFournisseurFluxLecture {
  QV_INTERFACES(TObjetInterfacable, IFournisseurFluxLecture)
 public:
  explicit TFournisseurFluxLecture(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  ~TFournisseurFluxLecture() override;

  void Preparer(const std::vector<INetFichier*>& AFichiers) override;
  void Restaurer(const std::vector<INetFichier*>& AFichiers) override;

 protected:
  // The memory-backed handle AFichier reads from, positioned at its start: by default a memory
  // stream that Remplir fills, under the class of the file's open handle.
  virtual std::unique_ptr<TFichierReseau> HandleMemoire(INetFichier* AFichier);
  // Fills AFlux with the content of AFichier.
  virtual void Remplir(INetFichier* AFichier, TMemoryStream& AFlux) = 0;

 private:
  std::vector<std::unique_ptr<TFichierReseau>> FHandlesReels;
  bool FPrepare = false;
};

// Copies each file's whole stream through its open handle (the handle keeps the file locked).
class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
 public:
  using TFournisseurFluxLecture::TFournisseurFluxLecture;

  // The files' bytes read ahead (which outlive the reading), taken for a file whenever it was
  // read whole with the size its handle gives now.
  void SetLectureAnticipee(TLectureAnticipee* ALecture) noexcept { FLectureAnticipee = ALecture; }

 protected:
  // EExceptionLectureFichier "Fichier %s non verrouillé" without an open handle, or when fewer
  // bytes were copied than the stream holds.
  void Remplir(INetFichier* AFichier, TMemoryStream& AFlux) override;

 private:
  TLectureAnticipee* FLectureAnticipee = nullptr;
};

// Reads each file's content as the next stream value (size, then bytes) of one agglomerated
// stream.
class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture {
 public:
  explicit TFournisseurFluxLectureFluxAgglomere(IBinaryFormatter* AFormatter)
      : TFournisseurFluxLecture(true), FFormatter(AFormatter) {}

 protected:
  void Remplir(INetFichier* AFichier, TMemoryStream& AFlux) override;

 private:
  IBinaryFormatter* FFormatter;
};

// Gives each file, in order, the image of it built in memory (TNetFichier::EcrireEnMemoire), as
// it stands: nothing is copied. A file without an image reads an empty memory.
class TFournisseurFluxLectureImages : public TFournisseurFluxLecture {
 public:
  explicit TFournisseurFluxLectureImages(std::vector<std::unique_ptr<TFichierReseau>> AImages);
  ~TFournisseurFluxLectureImages() override;

 protected:
  std::unique_ptr<TFichierReseau> HandleMemoire(INetFichier* AFichier) override;
  void Remplir(INetFichier*, TMemoryStream&) override {}

 private:
  std::vector<std::unique_ptr<TFichierReseau>> FImages;
  size_t FSuivante = 0;
};

}  // namespace qv
