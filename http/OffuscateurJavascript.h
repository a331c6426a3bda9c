// Shrinking of the console's scripts and style sheets before they are served: the tokens of
// TParseurCodeJs become a chain of sections, from which comments, calls of assert, the zones
// between "/*[IF DEBUG]*/" and "/*[ENDIF DEBUG]*/" and superfluous blanks and line breaks are
// removed; long lines may be broken after ";". Names are never changed. A style sheet goes
// through the same tokenizer with the passes proper to scripts (assert, blanks) switched off.
#pragma once

#include <memory>

#include "core/base/Types.h"
#include "core/systeme/FluxTexte.h"
#include "http/ParseurCodeJs.h"

namespace qv {

class TTraceSimple;

// One token of the chain.
class TSection {
 public:
  String Token;
  String PreToken;
  TypeGenreTokenJs GenreToken = TypeGenreTokenJs::FIN;
  bool NouvelleLigne = false;
  TSection* Suivant = nullptr;
  TSection* Precedent = nullptr;
  Integer PositionInitiale = 0;
  Integer Colonne = 0;
};

// A chain of sections, which it owns.
class TSections {
 public:
  explicit TSections(String ANom) : FNom(std::move(ANom)) {}
  TSections(const TSections&) = delete;
  TSections& operator=(const TSections&) = delete;
  ~TSections();

  const String& Nom() const { return FNom; }
  TSection* Premiere() const { return FPremiereSection; }
  TSection* Ajouter(std::unique_ptr<TSection> ASection);
  // Inserts before AAvant (at the end when nil).
  TSection* Inserer(std::unique_ptr<TSection> ASection, TSection* AAvant);
  // Removes and frees ADebut through AFin (AFin follows ADebut or is it).
  void Retirer(TSection* ADebut, TSection* AFin);

 private:
  String FNom;
  TSection* FPremiereSection = nullptr;
  TSection* FDerniere = nullptr;
};

enum class TypeLangageOffuscation : Byte { TLO_Javascript, TLO_Css };

enum TypeOptionOffuscation : Byte {
  TOO_SupprimerCommentaires = 1 << 0,
  TOO_SupprimerCaracteresInutile = 1 << 1,
  TOO_SupprimerAssert = 1 << 2,
  TOO_SupprimerZoneDEBUG = 1 << 3,
};
using TypeOptionsOffuscation = Byte;

class TOffuscateurJavascript {
 public:
  // The trace, when given, is not owned.
  TOffuscateurJavascript(TypeLangageOffuscation ALangage, TTraceSimple* ATrace)
      : FLangage(ALangage), FTrace(ATrace) {}

  // ANbMaxCaracteresLigne > 0 breaks the lines longer than that after a ";".
  String OffuscerChaine(StringView AChaine, const String& ANomFichier, TypeOptionsOffuscation AOptions,
                        Integer ANbMaxCaracteresLigne);
  // The whole of AStream, decoded by its byte-order mark or else as UTF-8; the result in UTF-8
  // with its byte-order mark. AStream stays the caller's.
  std::unique_ptr<TFluxMemoireTexte> OffuscerStream(const String& ANomFichier, TStream& AStream,
                                                    TypeOptionsOffuscation AOptions, Integer ANbMaxCaracteresLigne);

  // The passes, public for the tests of each.
  static std::unique_ptr<TSections> DecouperEnSections(TParseurCodeJs& AParseur, const String& ANom,
                                                       bool ASupprimerZoneDebug);
  static void RetirerCommentaires(TSections& ASections);
  void RetirerAssert(TSections& ASections);
  static void RetirerCaracteresInutiles(TSections& ASections);
  static void LimiterLongueurLignes(TSections& ASections, Integer ANbMax);
  static String ComposerTexte(const TSections& ASections);

 private:
  TypeLangageOffuscation FLangage;
  TTraceSimple* FTrace;
};

}  // namespace qv
