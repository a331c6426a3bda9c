// The guardians' service over the school base's guardians: their records, the duplicate rule,
// their address set field by field (made on the first change), their own, workspace and CAS
// login records, the delegate status, the SMS recipients, the national exchange's identifier and
// the deletions with everything that names a guardian.
//
// A guardian identical to another (surname, first names, civility and first address line,
// compared exactly) is refused "Modification impossible". A new guardian gets an own login record
// and a workspace one, each with a 12-character password from the cryptographic source, and no
// CAS record. Logins and passwords are handled only ciphered or as the hexadecimal text of the
// ciphered buffer; a network call that sets one needs the login right (the rights table).
#pragma once

#include "school/services/people/AuthentifiantsPersonnes.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/people/ServiceResponsable.service.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TServiceResponsable : public TServicesBaseTransactionnel, public virtual IServiceResponsable {
  QV_CLASSE(TServiceResponsable)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceResponsable)
 public:
  // Registers itself in the list (mask 10) with its conversions; the base outlives the list.
  TServiceResponsable(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  QV_OPERATIONS_DECLAREES_TServiceResponsable

 private:
  // "Modification impossible" when another guardian has R's names and civility with AAdresse1.
  void VerifierDoublon(const TypeResponsable& R, const String& AAdresse1, Cardinal ANumero) const;
  // The default record of that kind for the names (12 characters of password), in memory.
  TypeAuthentifiant AuthentifiantParDefaut(const TypeResponsable& R, TypeGenreAuthentifiant AGenre) const;
  // Each of the own and workspace numbers that designates no record gets a new default record;
  // the CAS number is cleared when it designates none.
  void CompleterAuthentifiants(TypeResponsable& R);
  // "Modification impossible" unless the record is of that kind and the guardians' connection.
  void VerifierGenreAuthentifiant(const TypeAuthentifiant& A, TypeGenreAuthentifiant AGenre) const;
  // The guardian's record of that field replaced by A, or A created into it.
  void RemplacerAuthentifiant(Cardinal ANumero, Cardinal TypeResponsable::*AChamp, const TypeAuthentifiant& A,
                              Boolean AActualiserDate);
  void CreerResponsable(TypeResponsable& R, const String& AAdresse1, Cardinal& ANumeroCree);
  void ReinitialiserDestinatairesSMSDe(const TCardinalDynArray* AFiltre);
  String Adresse1De(Cardinal ANumeroCoordonnees) const;

  TXiResponsable* FTable;
  TAuthentifiantsPersonne<TXiResponsable> FAuthentifiants;
};

}  // namespace qv
