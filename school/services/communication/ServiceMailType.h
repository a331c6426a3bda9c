// The e-mail templates' services, in two levels: the products' common class (TServiceMailTypeCP)
// works on the records alone, over the table it is given; the school's class (TServiceMailType),
// the only one the server makes, adds the creation and the whole change, which take the school's
// enumerations, and registers the interfaces. Every operation answers no result when it
// succeeds; its failures are raised.
#pragma once

#include "school/services/communication/ServiceMailTypeCP.interface.h"
#include "school/services/communication/ServiceMailType.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiMailTypeCP;

class TServiceMailTypeCP : public TServicesBaseTransactionnel, public virtual IServiceMailTypeCP {
  QV_CLASSE(TServiceMailTypeCP)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceMailTypeCP)
 public:
  // Each after the modifiable check.
  TRef<IResultat> ModifierLibelle(Cardinal ANumeroMailType, const String& ALibelle) override;
  TRef<IResultat> ModifierObjet(Cardinal ANumeroMailType, const String& AObjet) override;
  TRef<IResultat> ModifierTexte(Cardinal ANumeroMailType, const String& ATexte) override;
  // In one level: the deletable check, then the template.
  TRef<IResultat> Supprimer(Cardinal ANumeroMailType) override;

 protected:
  // Over the table given, which outlives the service; made only by the school's class.
  TServiceMailTypeCP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase, TXiMailTypeCP* AMailTypes);

  TXiMailTypeCP* FMailTypes;
};

class TServiceMailType : public TServiceMailTypeCP, public virtual IServiceMailType {
  QV_CLASSE(TServiceMailType)
  QV_INTERFACES(TServiceMailTypeCP, IServiceMailType)
 public:
  // Registers IServiceMailType in the list (mask 10), and IServiceMailTypeCP (every client kind)
  // when no other service holds it, each with its conversions.
  TServiceMailType(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // From the table's initial record: the origin and the category as Integers (ERangeError
  // outside their enumerations), the three texts, the products the raw byte 2 and the options
  // packed; the table's checks run.
  TRef<IResultat> Creer(TypeOrigineCreationMailType AOrigineCreation, TypeCategorieModeleMail ACategorie,
                        const String& ALibelle, const String& AObjet, const String& ATexte,
                        TypeOptionsVisibiliteMessage AOptionsVisibilite, Cardinal& ANumeroCree) override;
  // After the modifiable check, the same fields replaced, the products set to the raw byte 2 again.
  TRef<IResultat> Modifier(Cardinal ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation,
                           TypeCategorieModeleMail ACategorie, const String& ALibelle, const String& AObjet,
                           const String& ATexte, TypeOptionsVisibiliteMessage AOptionsVisibilite) override;
};

}  // namespace qv
