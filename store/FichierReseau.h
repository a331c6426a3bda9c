// The open handle of a base file: a stream (a file, or memory while a file is read or built)
// with a binary formatter on it. The formatter owns the stream; the handle owns the formatter.
//
// A base file is opened in one of the modes of TypeModeOuvertureFichier. Its sharing is an
// advisory lock (flock) taken when the file is opened and held until the handle is freed: a
// reader-writer holds it exclusively, so a second writer is refused while readers that let
// others write (GOF_LectureSeule) may still open it.
#pragma once

#include <memory>

#include "core/serial/BinaryFormatter.h"
#include "core/base/ResourceString.h"
#include "store/I_NetFichier.h"
#include "store/NetFormatter.h"

namespace qv {

QV_RESOURCESTRING(SImpossibleCreerFichier, u"Impossible de créer le fichier %s")

// The stream mode of an opening mode (access in the low nibble, sharing in the high one).
Word ModeFluxDe(TypeModeOuvertureFichier AMode);

// Never self-destroying: owned by its file object (or by whoever swapped it out).
class TFichierReseau : public TObjetInterfacable {
 public:
  explicit TFichierReseau(std::unique_ptr<TBinaryFormatter> AFormatter, const TClasseFormatterBinaire& AClasse);
  ~TFichierReseau() override;

  // Opens the file ANom in AMode with a formatter of AClasse (UTF-8 strings):
  //   - missing: raises EFCreateError "Impossible de créer le fichier %s" unless ACreer, which
  //     creates it empty;
  //   - present and ARemplacer: refused the same way while another handle holds it; otherwise
  //     moved aside under a temporary name in its folder and created anew, empty;
  //   - the temporary file is deleted once the new one is open; when it cannot be, the new file
  //     is closed and deleted and EFCreateError raised (the old content stays under the
  //     temporary name);
  //   - when the opening fails: with AReessayer it is tried again (at most NombreEssais times,
  //     DelaiEssaiMs apart), otherwise the file moved aside gets its name back and the failure
  //     passes on.
  static std::unique_ptr<TFichierReseau> CreerSurFichier(const String& ANom, bool AReessayer, bool ARemplacer,
                                                         bool ACreer, const TClasseFormatterBinaire& AClasse,
                                                         TypeModeOuvertureFichier AMode);
  // A handle over a stream that it takes over (UTF-8 strings): memory, or a buffered writer.
  static std::unique_ptr<TFichierReseau> CreerSurFlux(std::unique_ptr<TStream> AFlux,
                                                      const TClasseFormatterBinaire& AClasse);
  // CreerSurFichier, then the source's whole content copied in when it has any. The class
  // defaults to the source's.
  static std::unique_ptr<TFichierReseau> CreerCopie(TFichierReseau& ASource, const TClasseFormatterBinaire* AClasse,
                                                    bool AReessayer, bool ARemplacer, bool ACreer,
                                                    TypeModeOuvertureFichier AMode, const String& ANom);

  static constexpr Integer NombreEssais = 50;
  static constexpr Integer DelaiEssaiMs = 100;

  TBinaryFormatter* Formatter() const { return FFormatter.get(); }
  TStream* Flux() const { return FFormatter->GetFlux(); }
  // The file stream under the formatter, nil over memory.
  TFileStream* FluxFichier() const;
  const TClasseFormatterBinaire& ClasseFormatter() const { return *FClasse; }
  // A file stream whose descriptor the system still accepts.
  bool HandleValide() const;

  // IBinaryFormatter and IFormatter are the formatter's.
  bool ObtenirInterface(const TGUID& AIID, void** AObjet) override;

 private:
  std::unique_ptr<TBinaryFormatter> FFormatter;
  const TClasseFormatterBinaire* FClasse;
};

}  // namespace qv
