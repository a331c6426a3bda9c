// The print headers' services, in two levels: the products' common class (TServiceEnteteCP)
// works on the records alone, over the table it is given; the school's class (TServiceEntete),
// the only one the server makes, adds the deletion that first moves the establishments using the
// header to the default one, and registers the interfaces. A field change checks that the header
// is modifiable; a position outside its field's range changes nothing and does not fail.
#pragma once

#include "school/services/communication/ServiceEnteteCP.interface.h"
#include "school/services/communication/ServiceEntete.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiEnteteCP;

class TServiceEnteteCP : public TServicesBaseTransactionnel, public virtual IServiceEnteteCP {
  QV_CLASSE(TServiceEnteteCP)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceEnteteCP)
 public:
  // From the table's initial record with its title.
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroEntete, const String& ALibelle) override;
  void ModifierAfficherLeLogo(Cardinal ANumeroEntete, Boolean AAfficherLeLogo) override;
  void ModifierTailleR(Cardinal ANumeroEntete, Cardinal ATailleR) override;
  void ModifierTailleB(Cardinal ANumeroEntete, Cardinal ATailleB) override;
  void ModifierAfficherLeTexte(Cardinal ANumeroEntete, Boolean AAfficherLeTexte) override;
  void ModifierProportions(Cardinal ANumeroEntete, Boolean AProportions) override;
  void ModifierAffichageADroite(Cardinal ANumeroEntete, Boolean AAffichageADroite) override;
  void ModifierAffichageCadre(Cardinal ANumeroEntete, Boolean AAffichageCadre) override;
  // The line AIndex, 1 to 5 (the fonts 1 to 2).
  void ModifierTexte(Cardinal ANumeroEntete, Integer AIndex, const String& ATexte) override;
  void ModifierAutorisationTexte(Cardinal ANumeroEntete, Integer AIndex, Boolean AAutorisationTexte) override;
  void ModifierPolice(Cardinal ANumeroEntete, Integer AIndex, const String& APolice) override;
  void ModifierHeight(Cardinal ANumeroEntete, Integer AIndex, Word AHeight) override;
  void ModifierStyle(Cardinal ANumeroEntete, Integer AIndex, Word AStyle) override;
  void ModifierCouleur(Cardinal ANumeroEntete, Integer AIndex, Integer ACouleur) override;
  void ModifierAlignementTexte(Cardinal ANumeroEntete, TypeAlignementTexte AAlignementTexte) override;
  void ModifierLogo(Cardinal ANumeroEntete, const TBytes& ALogo) override;
  void SupprimerLogo(Cardinal ANumeroEntete) override;
  // In one level: the deletable check (the default header is not), then the header.
  void _Supprimer(Cardinal ANumeroEntete) override;
  TRef<IResultat> _SupprimerTableau(const TCardinalDynArray& ATableauEntetes, TypeOptionOperationTableau AOption) override;
  // The record inserted as it stands.
  void CreerSurModele(const TypeEnteteCP& AEntete, Cardinal& ANumeroCree) override;
  // The whole record replaced, the stored Ident kept; no modifiable check.
  void ModifierSurModele(Cardinal ANumeroEntete, const TypeEnteteCP& AEntete) override;

 protected:
  // Over the table given, which outlives the service; made only by the school's class.
  TServiceEnteteCP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase, TXiEnteteCP* AEntetes);

  TXiEnteteCP* FEntetes;
};

class TServiceEntete : public TServiceEnteteCP, public virtual IServiceEntete {
  QV_CLASSE(TServiceEntete)
  QV_INTERFACES(TServiceEnteteCP, IServiceEntete)
 public:
  // Registers IServiceEntete in the list (mask 10), and IServiceEnteteCP (every client kind)
  // when no other service holds it, each with its conversions.
  TServiceEntete(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // In one level: the deletable check; the establishments whose default header it is given the
  // table's default header through the establishments' service (stopping at the first error,
  // which stops the deletion); then the header.
  void Supprimer(Cardinal ANumeroEntete) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauEntetes, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
