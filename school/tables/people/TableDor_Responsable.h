// The students' guardians: names, civility, family situation, profession, the national
// exchange's identifier, the address record and the login records. Two guardians never share
// names, civility and address record, nor an IdPrv other than 0xFFFFFFFF. The record, the tables
// the table takes, its references and indexes come from TableDor_Responsable.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_Responsable.schema.h"

namespace qv {

struct TypeCoordonnees;

// A guardian's IdPrv while the national exchange has given him none.
inline constexpr Cardinal cIdPrvResponsableAucun = 0xFFFFFFFFu;
// The IdPrv of a guardian read from an older base: its national identifier, which such bases
// leave 0 when there is none (several guardians share 0, only 0xFFFFFFFF may be shared here).
inline constexpr Cardinal IdPrvDeIdentSconetAncien(Cardinal AIdentSconet) {
  return AIdentSconet == 0 ? cIdPrvResponsableAucun : AIdentSconet;
}

class TXiResponsable : public TXiResponsable_Base {
  QV_CLASSE(TXiResponsable)
 public:
  using TXiResponsable_Base::TXiResponsable_Base;

  // Zeroed, then extracted, receiving the general information and without IdPrv.
  void InitialiserContenu(TypeResponsable& AEnregistrement) override;
  // modeNonUnique for the IdPrv 0xFFFFFFFF, else modeUnique.
  TypeModeIndexation FiltreIndex1(const TypeResponsable& AEnregistrement) const override;

  // The guardian of that IdPrv; 0 for 0xFFFFFFFF or an unknown one.
  Cardinal GetNumeroParIdPrv(Cardinal AIdPrv) const;
  // The guardians whose field equals ANumero, in index order.
  TCardinalDynArray GetListeNumerosParAuthentifiant(Cardinal ANumero) const;
  TCardinalDynArray GetListeNumerosParAuthentifiantCAS(Cardinal ANumero) const;
  TCardinalDynArray GetListeNumerosParAuthentifiantENT(Cardinal ANumero) const;
  TCardinalDynArray GetListeNumerosParCivilite(Cardinal ANumero) const;
  TCardinalDynArray GetListeNumerosParCoordonnees(Cardinal ANumero) const;
  TCardinalDynArray GetListeNumerosParProfession(Cardinal ANumero) const;
  TCardinalDynArray GetListeNumerosParSituation(Cardinal ANumero) const;
  // The guardians of that surname and first names in name order: as the name index compares
  // them, or, with ASansCasseNiAccents, from the reduced names on while both equal the given ones
  // ignoring case and accents (untrimmed).
  TCardinalDynArray GetListeNumerosParNomPrenoms(const String& ANom, const String& APrenoms,
                                                 bool ASansCasseNiAccents) const;
  // The first guardian in name order of that surname, first names and civility whose address's
  // first line equals AAdresse1: exactly, or with ASansCasseNiAccents, names and line trimmed and
  // ignoring case and accents. 0 when none.
  Cardinal GetNumeroParNomPrenomsCiviliteAdresse(const String& ANom, const String& APrenoms, const String& AAdresse1,
                                                 Cardinal ANumeroCivilite, bool ASansCasseNiAccents) const;
  // Every guardian, in number order, whose address's town is ANumeroVille.
  TCardinalDynArray GetListeNumerosParVille(Cardinal ANumeroVille) const;
  Integer GetNombreDelegues() const;
  bool EstResponsableDelegue(Cardinal ANumero) const;

  // The guardian's address record; the address table's default record when the guardian or his
  // record does not exist.
  void GetCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const;
  String GetAdresse1(Cardinal ANumero) const;
  String GetAdresse2(Cardinal ANumero) const;
  String GetAdresse3(Cardinal ANumero) const;
  String GetAdresse4(Cardinal ANumero) const;
  String GetCodePostal(Cardinal ANumero) const;
  Cardinal GetNumeroVille(Cardinal ANumero) const;
  Cardinal GetNumeroPays(Cardinal ANumero) const;
  bool SMSAutorise(Cardinal ANumero) const;
  bool EmailAutorise(Cardinal ANumero) const;
  bool CourrierPapierAutorise(Cardinal ANumero) const;
  bool AdressePrivee(Cardinal ANumero) const;
  // The trimmed mobile number is not empty.
  bool AvecTelephonePortable(Cardinal ANumero) const;
  // The second guardian's first or second line, postcode (trimmed, ignoring case and accents) or
  // town differs from the first's where the second's is not empty.
  bool AdresseDifferente(Cardinal ANumero1, Cardinal ANumero2) const;
};

}  // namespace qv
