/*
 * Converts rights precisions, whose two ends each name an article by a genre and an ident. The
 * genre chooses the table in which the ident becomes a number on loading, and the number an ident
 * on saving. The beneficiary goes through ConvertirPour, which reports a bad genre; the object is
 * converted in place and gives 0 for one.
 */
#include "school/stored/people/NetTableDor_PrecisionDroit.h"

#include "school/tables/people/TableDor_PrecisionDroit.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "store/ConversionsReferences.h"
#include "tables/BaseXi.h"

namespace qv {

namespace {

// These bounds follow the last value of each enumeration: a genre added after it is treated as out
// of range until the constant is moved.
constexpr Byte cDernierGenrePour = static_cast<Byte>(GPDP_Professeur);
constexpr Byte cDernierGenreSur = static_cast<Byte>(GPDS_Salle);

// The beneficiary's ident turned into its number (ALire) or its number into its ident: a value
// the table does not hold gives 0 without an error; a genre beyond the enumeration, or a lookup
// that fails, gives 0 and the error.
Cardinal ConvertirPour(TNetXiDor& ATable, Byte AGenre, Cardinal AValeur, bool ALire, TRef<IErreur>& AErreur) {
  // The bound is tested first so that TableDuGenre is never asked for an unknown genre. A table
  // that is not there leaves T null and ends in the same error.
  const TXiClientServeur_* T =
      AGenre <= cDernierGenrePour ? TableDuGenre<TypeGenrePrecisionDroitPour>(ATable, AGenre) : nullptr;
  if (T) {
    try {
      // Returns even when the result is 0, which is why an unknown ident raises no error.
      return ALire ? T->NumeroDeIdent(AValeur) : T->IdentDeNumero(AValeur);
    } catch (const Exception&) {
      // reported below, as a genre out of bounds
    }
  }
  // The message carries the genre, not the ident: genre 200 ends with "(200)", and a failed lookup
  // shows a genre that may be valid.
  const String LTexte = Texte(SValeurHorsBornesGenrePrecisionDroitPour, {Integer(AGenre)});
  if (ALire)
    ATable.AjouterErreurDeserialisation(AErreur, LTexte);
  else
    ATable.AjouterErreurSerialisation(AErreur, LTexte);
  return 0;
}

}  // namespace

void TNetPrecisionDroit::ConvertirNetEnXi(const TypeNetPrecisionDroit& ANet, TypePrecisionDroit& AXi,
                                          TRef<IErreur>& AErreur, Integer) {
  // Emptied before any conversion, so that AErreur ends up holding this record's errors only;
  // later it would drop those of the copy.
  AErreur.Vider();
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.Genre = ANet.Genre;
  // The genre is kept as stored even when it is out of range; only the number falls to 0.
  AXi.Pour.Genre = ANet.NetPour.Genre;
  AXi.Pour.NumeroPour = ConvertirPour(*this, static_cast<Byte>(ANet.NetPour.Genre), ANet.NetPour.IdentPour, true, AErreur);
  AXi.Sur.Genre = ANet.NetSur.Genre;
  const Byte Sur = static_cast<Byte>(ANet.NetSur.Genre);
  // The qv:: prefix is needed: the class's own IdentVersNumero would hide this function, which
  // takes a table chosen at run time.
  AXi.Sur.NumeroSur = Sur <= cDernierGenreSur ? qv::IdentVersNumero(TableDuGenre<TypeGenrePrecisionDroitSur>(*this, Sur),
                                                                     ANet.NetSur.IdentSur, true, 0, false, AErreur, this)
                                              : 0;
}

void TNetPrecisionDroit::ConvertirXiEnNet(const TypePrecisionDroit& AXi, TypeNetPrecisionDroit& ANet,
                                          TRef<IErreur>& AErreur, Cardinal, Integer) {
  AErreur.Vider();
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.Genre = AXi.Genre;
  ANet.NetPour.Genre = AXi.Pour.Genre;
  ANet.NetPour.IdentPour = ConvertirPour(*this, static_cast<Byte>(AXi.Pour.Genre), AXi.Pour.NumeroPour, false, AErreur);
  ANet.NetSur.Genre = AXi.Sur.Genre;
  const Byte Sur = static_cast<Byte>(AXi.Sur.Genre);
  // Saving applies the same bound: an object genre beyond GPDS_Salle is written with ident 0 and
  // adds no error, whereas a beneficiary genre out of range does.
  ANet.NetSur.IdentSur = Sur <= cDernierGenreSur ? qv::NumeroVersIdent(TableDuGenre<TypeGenrePrecisionDroitSur>(*this, Sur),
                                                                       AXi.Sur.NumeroSur, true, 0, false, AErreur, this)
                                                 : 0;
}

QV_INSTANCIATEUR_NET_DOR(PRECISIONDROIT, &TInstanciateurPrecisionDroit::Instancier)

}  // namespace qv
