// A list of strings (lines) with UTF-8 saving, conversion from and to one text, and operations
// on (line, column) positions.
//
// Positions: lines from 0, columns from 1; the line breaks themselves have no position; a
// column one past a line's last character stands for the end of that line.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TQVStringList {
 public:
  TQVStringList() = default;
  explicit TQVStringList(TStringDynArray ALignes) : FLignes(std::move(ALignes)) {}

  Integer Count() const { return static_cast<Integer>(FLignes.size()); }
  // Raise EListError outside 0..Count-1.
  const String& Strings(Integer AIndex) const;
  void SetStrings(Integer AIndex, String ALigne);
  const String& operator[](Integer AIndex) const { return Strings(AIndex); }
  void Add(String ALigne) { FLignes.push_back(std::move(ALigne)); }
  void Insert(Integer AIndex, String ALigne);  // 0..Count
  void Delete(Integer AIndex);
  void Clear() { FLignes.clear(); }
  const TStringDynArray& Lignes() const { return FLignes; }

  // UTF-8 with its byte-order mark, each line followed by CR LF. Raises EFCreateError or
  // EWriteError when the file cannot be written.
  void SaveToFile(const String& AFichier) const;
  // Deletes an existing file first (up to 50 attempts 100 ms apart); false, with nothing
  // written, when it stays; otherwise saves as SaveToFile does and answers true.
  bool SauverEnFichierUTF8(const String& AFichier) const;

  // The parts of the text between CR LF pairs: an empty text gives one empty line, a text
  // ending with CR LF a last empty line; a lone CR or LF stays inside its line.
  void LoadFromString(const String& AString);
  // The lines joined with CR LF, none after the last.
  String SaveToString() const;

  // Removes the text from the start position up to, not including, the end position (an end
  // line beyond the list: up to the end of the list); answers the number of characters
  // removed, line breaks not counted. Nothing happens when the end comes before the start.
  Integer SupprimerSection(Integer ALigneDebut, Integer AColonneDebut, Integer ALigneFin, Integer AColonneFin);
  // The number of characters from the earlier position to the later, line breaks not
  // counted; negative when the end comes before the start.
  Integer DistanceEntrePositions(Integer ALigneDebut, Integer AColonneDebut, Integer ALigneFin, Integer AColonneFin) const;
  // Moves the position by ADelta characters within the text and answers the move made.
  Integer DeplacerPosition(Integer& ALigne, Integer& AColonne, Integer ADelta) const;

 private:
  Integer Longueur(Integer ALigne) const { return static_cast<Integer>(FLignes[static_cast<size_t>(ALigne)].size()); }
  TStringDynArray FLignes;
};

}  // namespace qv
