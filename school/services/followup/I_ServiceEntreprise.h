// The companies' remote service, IServiceEntreprise: its operations in wire order (a client sends
// 3 + the position) and the parameters that carry an article. The service is declared in
// school/services/people/ServiceEntreprise.service, whose operations are these, in this order
// (its written class checks it); the lists of the follow-up (the professional domains, the head
// offices) and the people's deletions reach it. ASiegeSocial is a head office's number in
// ModifierSiegeSocial and a whole head office in ModifierSiegeSocialSurModele: the service's
// constructor declares each, not this table.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_Entreprise.enregistrement.h"
#include "school/tables/contacts/TableDor_SiegeSocial.enregistrement.h"
#include "school/tables/core/TableDor_Coordonnees.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Describes one remote interface as data. The operation table is a macro taking another macro M
// and calling it once per operation, so whatever M is passed in decides what the rows become. The
// interface declaration gives the same name a GUID, and GetServiceEntreprise finds the service in
// a proxy list by that GUID. The conversion table works likewise through D, and ties parameters to
// article tables by the parameter names spelled in the operation table, so a renamed parameter
// must be renamed in both. The proxy list is only used through a pointer, so a forward declaration
// is enough here.
class TListeProxiesServicesInvocables;

// Row order is the protocol: Creer is sent as one more than CreerSurModele, so a row inserted,
// removed or moved shifts each later operation, and client and server must change together. Each
// parameter is a parenthesised triple (passing mode, type, name), whose parentheses keep its
// commas from splitting it into several arguments of M. Creations hand back the new number through
// the Out parameter ANumeroCree, while SupprimerTableau returns an IResultat. InverserHebergement
// takes only the company's number, so the call carries no target state, unlike
// ModifierHebergement. Lines are joined before comments are removed, so a // comment inside would
// swallow the remaining rows.
#define QV_METHODES_IServiceEntreprise(M)                                                                              \
  M(void, CreerSurModele, (Const, TypeEntreprise, AEntreprise), (Out, Cardinal, ANumeroCree))                          \
  M(void, Creer, (Const, String, ARaisonSociale), (Out, Cardinal, ANumeroCree))                                        \
  M(void, Modifier, (Valeur, Cardinal, ANumeroEntreprise), (Const, TypeEntreprise, AEntreprise))                       \
  M(void, ModifierAdresse1, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, AAdresse1))                         \
  M(void, ModifierAdresse2, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, AAdresse2))                         \
  M(void, ModifierAdresse3, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, AAdresse3))                         \
  M(void, ModifierAdresse4, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, AAdresse4))                         \
  M(void, ModifierCodePostal, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, ACodePostal))                     \
  M(void, ModifierVille, (Valeur, Cardinal, ANumeroEntreprise), (Valeur, Cardinal, ANumeroVille))                      \
  M(void, ModifierPays, (Valeur, Cardinal, ANumeroEntreprise), (Valeur, Cardinal, ANumeroPays))                        \
  M(void, ModifierTelFixe, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, ATelFixe))                           \
  M(void, ModifierTelMobile, (Valeur, Cardinal, ANumeroEntreprise), (Const, TypeTelephonePortable, ATelMobile))        \
  M(void, ModifierFax, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, AFax))                                   \
  M(void, ModifierEMail, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, AEMail))                               \
  M(void, ModifierDomaineProfessionnel, (Valeur, Cardinal, ANumeroEntreprise),                                         \
    (Valeur, Cardinal, ANumeroDomaineProfessionnel))                                                                   \
  M(void, ModifierCiviliteResponsable, (Valeur, Cardinal, ANumeroEntreprise), (Valeur, Cardinal, ANumeroCivilite))     \
  M(void, ModifierNomResponsable, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, ANomResponsable))             \
  M(void, ModifierPrenomResponsable, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, APrenomResponsable))       \
  M(void, ModifierFonctionResponsable, (Valeur, Cardinal, ANumeroEntreprise), (Valeur, Cardinal, ANumeroFonction))     \
  M(void, ModifierTelFixeResponsable, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, ATelFixeResp))            \
  M(void, ModifierFaxResponsable, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, AFaxResp))                    \
  M(void, ModifierEmailResponsable, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, AEmailResponsable))         \
  M(void, ModifierRaisonSociale, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, ARaisonSociale))               \
  M(void, ModifierNoSIRET, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, ANoSIRET))                           \
  M(void, ModifierNoAPE, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, ANoAPE))                               \
  M(void, ModifierNoURSSAF, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, ANoURSSAF))                         \
  M(void, ModifierCompagnieAssurance, (Valeur, Cardinal, ANumeroEntreprise),                                           \
    (Valeur, Cardinal, ANumeroCompagnieAssurance))                                                                     \
  M(void, ModifierPoliceAssurance, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, APoliceAssurance))           \
  M(void, ModifierTelephoneMobileResponsable, (Valeur, Cardinal, ANumeroEntreprise),                                   \
    (Const, String, ATelephoneMobileResponsable))                                                                      \
  M(void, ModifierHebergement, (Valeur, Cardinal, ANumeroEntreprise), (Valeur, Boolean, AHebergement))                 \
  M(void, InverserHebergement, (Valeur, Cardinal, ANumeroEntreprise))                                                  \
  M(void, ModifierCommentaire, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, ACommentaire))                   \
  M(void, ModifierMetiers, (Valeur, Cardinal, ANumeroEntreprise), (Const, TCardinalDynArray, ATableauMetier))          \
  M(void, ModifierSiegeSocial, (Valeur, Cardinal, ANumeroEntreprise), (Valeur, Cardinal, ASiegeSocial))                \
  M(void, ModifierCoordonneesSiegeSocial, (Valeur, Cardinal, ANumeroEntreprise), (Const, TypeCoordonnees, ACoordonnees)) \
  M(void, ModifierSiegeSocialSurModele, (Valeur, Cardinal, ANumeroEntreprise), (Const, TypeSiegeSocial, ASiegeSocial)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroEntreprise))                                                            \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauEntreprises),                                \
    (Valeur, TypeOptionOperationTableau, AOption))
// The name given here must stay the suffix of the QV_METHODES_ and QV_CONVERSIONS_ macros, which
// is how the three are tied together. The types in the operation table, such as TypeEntreprise or
// TypeCoordonnees, are looked up where the table is expanded and not where it is defined, so the
// record headers included above have to come before any expansion. The GUID is the key of the
// lookup in a proxy list: if client and server are built with different values, the lookup no
// longer finds this service. Keep it unique among the interfaces, since each one is told apart by
// it.
QV_INTERFACE_SERVICE(IServiceEntreprise, "{203FBE87-E62A-406A-82CD-861A5E9AE3D4}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceEntreprise(D)                           \
  D(Enregistrement, AEntreprise, TXiEntreprise)                        \
  D(Numero, ANumeroCree, TXiEntreprise)                                \
  D(Numero, ANumeroEntreprise, TXiEntreprise)                          \
  D(Numero, ATableauEntreprises.Elements, TXiEntreprise)               \
  D(Numero, ANumeroVille, TXiVille)                                    \
  D(Numero, ANumeroPays, TXiPays)                                      \
  D(Numero, ANumeroDomaineProfessionnel, TXiDomaineProfessionnel)      \
  D(Numero, ANumeroCivilite, TXiCivilite)                              \
  D(Numero, ANumeroFonction, TXiFonctionEntreprise)                    \
  D(Numero, ANumeroCompagnieAssurance, TXiCompagnieAssurance)          \
  D(Numero, ATableauMetier.Elements, TXiMetier)                        \
  D(Enregistrement, ACoordonnees, TXiCoordonnees)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceEntreprise> GetServiceEntreprise(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
