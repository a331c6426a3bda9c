// References whose table a genre field of the record chooses through the school base's genre map
// (a pupil's class, group or teacher; a family member's class, student or room), or that the
// layout finds by the name of the base list's table: the stored layouts translate them
// themselves, both ways.
#pragma once

#include <string_view>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "store/ConversionsReferences.h"
#include "store/NetXiDor.h"
#include "tables/BaseXi.h"

namespace qv {

// The table of the base's genre map for that value of the genre enumeration G; nil when none.
template <class G>
const TXiClientServeur_* TableDuGenre(const TNetXiDor& ATable, Byte AGenre) {
  TBaseXi* Base = ATable.GetBaseXi();
  const std::vector<TXiClientServeur_*>* Tables = Base ? Base->AssocGenre().Tables(InfoType<G>()) : nullptr;
  return Tables && AGenre < Tables->size() ? (*Tables)[AGenre] : nullptr;
}

// A reference to the table of the school base's list named ANomTable (a table the layout's folder
// does not reach): read (ident into number, ALire) or written, with the reference's own error
// when the article is missing; a base without that table finds nothing.
Cardinal ConvertirReferenceNommee(const TNetXiDor& ATable, std::string_view ANomTable, Cardinal AValeur,
                                  bool AObligatoire, bool ALire, TRef<IErreur>& AErreur);

// The optional letter and SMS templates of a school-life record (their tables found by name):
// read from the stored idents, or written into them.
template <class TNet, class TXiRec>
void LireModelesLettreSMS(const TNetXiDor& ATable, const TNet& N, TXiRec& X, TRef<IErreur>& AErreur) {
  X.NumeroLettreType = ConvertirReferenceNommee(ATable, "TXiLettreType", N.IdentLettreType, false, true, AErreur);
  X.NumeroSMSType = ConvertirReferenceNommee(ATable, "TXiSMSType", N.IdentSMSType, false, true, AErreur);
}
template <class TXiRec, class TNet>
void EcrireModelesLettreSMS(const TNetXiDor& ATable, const TXiRec& X, TNet& N, TRef<IErreur>& AErreur) {
  N.IdentLettreType = ConvertirReferenceNommee(ATable, "TXiLettreType", X.NumeroLettreType, false, false, AErreur);
  N.IdentSMSType = ConvertirReferenceNommee(ATable, "TXiSMSType", X.NumeroSMSType, false, false, AErreur);
}

// A reference of genre AGenre read (ident into number, ALire) or written (number into ident) in
// AResultat, true, when the genre is from APremier to ADernier and its table is there, with the
// reference's own error when the article is missing; false, nothing done, otherwise.
template <class G>
bool TraduireReferenceDeGenre(TNetXiDor& ATable, Byte AGenre, Byte APremier, Byte ADernier, Cardinal AValeur,
                              bool ALire, TRef<IErreur>& AErreur, bool AObligatoire, Cardinal& AResultat) {
  const TXiClientServeur_* T = AGenre >= APremier && AGenre <= ADernier ? TableDuGenre<G>(ATable, AGenre) : nullptr;
  if (!T) return false;
  AResultat = ALire ? IdentVersNumero(T, AValeur, AObligatoire, 0, false, AErreur, &ATable)
                    : NumeroVersIdent(T, AValeur, AObligatoire, 0, false, AErreur, &ATable);
  return true;
}

// AMessage as the record's reading (ALire) or writing error, none when it is empty.
inline void ErreurGenreReference(TNetXiDor& ATable, bool ALire, const String& AMessage, TRef<IErreur>& AErreur) {
  if (AMessage.empty()) return;
  if (ALire)
    ATable.AjouterErreurDeserialisation(AErreur, AMessage);
  else
    ATable.AjouterErreurSerialisation(AErreur, AMessage);
}

// A reference of genre AGenre read or written, required unless told (TraduireReferenceDeGenre);
// any other genre gives 0 and the message AMessage() gives as the record's reading or writing
// error (none when it is empty).
template <class G, class TMessage>
Cardinal ConvertirReferenceDeGenreAvec(TNetXiDor& ATable, Byte AGenre, Byte APremier, Byte ADernier, Cardinal AValeur,
                                       bool ALire, TMessage&& AMessage, TRef<IErreur>& AErreur, bool AObligatoire) {
  Cardinal R = 0;
  if (TraduireReferenceDeGenre<G>(ATable, AGenre, APremier, ADernier, AValeur, ALire, AErreur, AObligatoire, R))
    return R;
  ErreurGenreReference(ATable, ALire, AMessage(), AErreur);
  return 0;
}

// The same with the message as text.
template <class G>
Cardinal ConvertirReferenceDeGenre(TNetXiDor& ATable, Byte AGenre, Byte APremier, Byte ADernier, Cardinal AValeur,
                                   bool ALire, const String& AMessage, TRef<IErreur>& AErreur,
                                   bool AObligatoire = true) {
  return ConvertirReferenceDeGenreAvec<G>(ATable, AGenre, APremier, ADernier, AValeur, ALire,
                                          [&]() -> const String& { return AMessage; }, AErreur, AObligatoire);
}

// The same with the message of a resource string, translated only for a genre out of range: a
// reference of every record read or written, whose genre is nearly always in range.
template <class G>
Cardinal ConvertirReferenceDeGenre(TNetXiDor& ATable, Byte AGenre, Byte APremier, Byte ADernier, Cardinal AValeur,
                                   bool ALire, const TResourceString& AMessage, TRef<IErreur>& AErreur,
                                   bool AObligatoire = true) {
  return ConvertirReferenceDeGenreAvec<G>(ATable, AGenre, APremier, ADernier, AValeur, ALire,
                                          [&] { return Texte(AMessage); }, AErreur, AObligatoire);
}

}  // namespace qv
