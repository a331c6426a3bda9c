#include "store/FichierReseau.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "core/systeme/QVFactoryGUID.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

Word ModeFluxDe(TypeModeOuvertureFichier AMode) {
  switch (AMode) {
    case GOF_LectureSeule: return fmOpenRead | fmShareDenyNone;
    case GOF_LectureEcriture: return fmOpenReadWrite | fmShareDenyWrite;
    case GOF_LectureEcritureExclusive: return fmOpenReadWrite | fmShareExclusive;
    case GOF_Aucun:
    case GOF_LectureSeuleExclusive:
    default: return fmOpenRead | fmShareDenyWrite;
  }
}

TFichierReseau::TFichierReseau(std::unique_ptr<TBinaryFormatter> AFormatter, const TClasseFormatterBinaire& AClasse)
    : TObjetInterfacable(false), FFormatter(std::move(AFormatter)), FClasse(&AClasse) {}

TFichierReseau::~TFichierReseau() = default;

namespace {

bool Renommer(const String& ASource, const String& ACible) {
  std::error_code Erreur;
  std::filesystem::rename(detail::CheminSysteme(ASource), detail::CheminSysteme(ACible), Erreur);
  return !Erreur;
}

[[noreturn]] void LeverCreationImpossible(const String& ANom) {
  throw EFCreateError(Texte(SImpossibleCreerFichier, {TFile::ExpandName(ANom)}));
}

void CreerVide(const String& ANom) {
  if (!CreerFichierPrive(ANom)) LeverCreationImpossible(ANom);
}

// The file is held by nobody else: a replacement is refused while another handle keeps it.
bool Libre(const String& ANom) {
  try {
    TFileStream Fichier(ANom, fmOpenRead | fmShareExclusive);
    return true;
  } catch (const EStreamError&) {
    return false;
  }
}

}  // namespace

std::unique_ptr<TFichierReseau> TFichierReseau::CreerSurFichier(const String& ANom, bool AReessayer, bool ARemplacer,
                                                                bool ACreer, const TClasseFormatterBinaire& AClasse,
                                                                TypeModeOuvertureFichier AMode) {
  String Temporaire;
  if (!TFile::Exists(ANom)) {
    if (!ACreer) LeverCreationImpossible(ANom);
    CreerVide(ANom);
  } else if (ARemplacer) {
    if (!Libre(ANom)) LeverCreationImpossible(ANom);
    Temporaire = ExtractFilePath(ANom) + TQVFactoryGUID::CreateGUID() + ExtractFileExt(ANom);
    if (!Renommer(ANom, Temporaire)) LeverCreationImpossible(ANom);
    try {
      CreerVide(ANom);
    } catch (...) {
      Renommer(Temporaire, ANom);
      throw;
    }
  }

  std::unique_ptr<TFichierReseau> Handle;
  for (Integer Essai = 1;; ++Essai) {
    try {
      auto Flux = std::make_unique<TFileStream>(ANom, ModeFluxDe(AMode));
      TStream* FluxBrut = Flux.release();
      std::unique_ptr<TBinaryFormatter> Formatter;
      try {
        Formatter = AClasse.CreerFormatter(FluxBrut, &TEncoding::UTF8(), true);
      } catch (...) {
        delete FluxBrut;
        throw;
      }
      Handle = std::make_unique<TFichierReseau>(std::move(Formatter), AClasse);
      Handle->ApresConstruction();
      break;
    } catch (...) {
      if (AReessayer && Essai < NombreEssais) {
        std::this_thread::sleep_for(std::chrono::milliseconds(DelaiEssaiMs));
        continue;
      }
      if (!Temporaire.empty()) Renommer(Temporaire, ANom);
      throw;
    }
  }

  if (!Temporaire.empty() && TFile::Exists(Temporaire) && !TFile::Delete(Temporaire)) {
    Handle.reset();
    TFile::Delete(ANom);
    LeverCreationImpossible(ANom);
  }
  return Handle;
}

std::unique_ptr<TFichierReseau> TFichierReseau::CreerSurFlux(std::unique_ptr<TStream> AFlux,
                                                             const TClasseFormatterBinaire& AClasse) {
  auto Formatter = AClasse.CreerFormatter(AFlux.get(), &TEncoding::UTF8(), true);
  AFlux.release();
  auto Handle = std::make_unique<TFichierReseau>(std::move(Formatter), AClasse);
  Handle->ApresConstruction();
  return Handle;
}

std::unique_ptr<TFichierReseau> TFichierReseau::CreerCopie(TFichierReseau& ASource, const TClasseFormatterBinaire* AClasse,
                                                           bool AReessayer, bool ARemplacer, bool ACreer,
                                                           TypeModeOuvertureFichier AMode, const String& ANom) {
  auto Handle = CreerSurFichier(ANom, AReessayer, ARemplacer, ACreer, AClasse ? *AClasse : ASource.ClasseFormatter(), AMode);
  TStream* Source = ASource.Flux();
  if (Source->GetSize() > 0) {
    const Int64 Position = Source->GetPosition();
    const Int64 Copie = Handle->Flux()->CopyFrom(*Source, 0);
    Source->SetPosition(Position);
    if (Copie != Source->GetSize()) throw EWriteError(Texte(SImpossibleCreerFichier, {ANom}));
  }
  return Handle;
}

TFileStream* TFichierReseau::FluxFichier() const { return dynamic_cast<TFileStream*>(Flux()); }

bool TFichierReseau::HandleValide() const {
  const TFileStream* Fichier = FluxFichier();
  struct stat Infos;
  return Fichier && Fichier->Descripteur() >= 0 && ::fstat(Fichier->Descripteur(), &Infos) == 0;
}

bool TFichierReseau::ObtenirInterface(const TGUID& AIID, void** AObjet) {
  if (TObjetInterfacable::ObtenirInterface(AIID, AObjet)) return true;
  if (AIID == IBinaryFormatter::IID || AIID == IFormatter::IID || AIID == IFormatterTypesSimples::IID)
    return FFormatter->QueryInterface(AIID, AObjet) == S_OK;
  return false;
}

}  // namespace qv
