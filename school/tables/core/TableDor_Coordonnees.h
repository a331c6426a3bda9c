// The address records used by every person and establishment of the school base: four lines,
// postcode, town, departement, country, phones, e-mail and the consents to be contacted.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

class TParametresContact;
class TXiDepartement;
class TXiPays;
class TXiVille;

// A mobile number: the country calling code and the number.
#define QV_CHAMPS_TypeTelephonePortable(C) \
  C(String, Indicatif)                     \
  C(String, Numero)
QV_ENREGISTREMENT(TypeTelephonePortable)

#define QV_CHAMPS_TypeCoordonnees(C)             \
  C(Cardinal, Ident)                             \
  C(String, Adresse1)                            \
  C(String, Adresse2)                            \
  C(String, Adresse3)                            \
  C(String, Adresse4)                            \
  C(String, CodePostal)                          \
  C(Cardinal, NumeroVille)                       \
  C(Cardinal, NumeroDepartement)                 \
  C(Cardinal, NumeroPays)                        \
  C(Boolean, AdressePrivee)                      \
  C(String, TelephoneFixe)                       \
  C(TypeTelephonePortable, TelephonePortable)    \
  C(Boolean, SMSAutorise)                        \
  C(String, AutreTelephone)                      \
  C(String, Email)                               \
  C(Boolean, EmailAutorise)                      \
  C(Boolean, CourrierPapierAutorise)             \
  C(String, SiteInternet)
QV_ENREGISTREMENT(TypeCoordonnees)

class TXiCoordonnees_Base : public TXiClientServeur<TypeCoordonnees> {
  QV_CLASSE(TXiCoordonnees_Base)
 public:
  TXiCoordonnees_Base(TParametresContact* AContact, TXiDepartement* ADepartements, TXiPays* APays,
                      TXiVille* AVilles);

  // NumeroDepartement, NumeroPays and NumeroVille towards their tables, 0 allowed.
  void DeclarerReferences() override;

  TIndexComparaison<TypeCoordonnees>* FIndexCodePostal;
  TIndexComparaison<TypeCoordonnees>* FIndexDepartement;
  TIndexComparaison<TypeCoordonnees>* FIndexPays;
  TIndexComparaison<TypeCoordonnees>* FIndexVille;

 protected:
  TParametresContact* FContact;
  TXiDepartement* FDepartements;
  TXiPays* FPays;
  TXiVille* FVilles;
};

class TXiCoordonnees : public TXiCoordonnees_Base {
  QV_CLASSE(TXiCoordonnees)
 public:
  using TXiCoordonnees_Base::TXiCoordonnees_Base;

  // Zeroed; paper mail allowed, the contact parameters' prefix in the mobile number.
  void InitialiserContenu(TypeCoordonnees& AEnregistrement) override;

  // The addresses whose field equals ANumero.
  void NumerosCoordonneesDeDepartement(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosCoordonneesDePays(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosCoordonneesDeVille(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  // The address's departement, else its existing town's, else 0.
  Cardinal DepartementDeCoordonnees(Cardinal ANumero) const;
  // The address's town; 0 when the address does not exist.
  Cardinal VilleDeCoordonnees(Cardinal ANumero) const;
};

}  // namespace qv
