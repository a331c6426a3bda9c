// The national import's staged guardians' service, IServiceResponsableGEP: its operations in
// wire order. It is the server's own (a local proxy): its numbers are plain article numbers of
// TXiResponsableGEP, none is translated.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_ResponsableGEP.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Declares the operations that create, edit and delete staged guardians, and the typed access to
// them through a proxy list. A guardian starts from a whole record with CreerSurModele, which
// gives back the number that the later edits and deletions take. Edits then go either through a
// whole record again or field by field. The list of conversions is there but empty, so the service
// has the same set of macros as the remote ones.
class TListeProxiesServicesInvocables;

// Country, profession, situation and civility are passed as article numbers, whereas town and
// department are plain text. Postcode and telephones are String too, so a leading zero survives.
// Only profession, situation and civility have an array form, which carries one value for the
// whole array: guardians 4, 7 and 9 with ANumeroSituation 2 ask for situation 2 on all three.
// Other fields are changed one guardian at a time, or together through ModifierSurModele.
// SupprimerTous takes no numbers, only the option, so its call does not limit which guardians it
// covers.
#define QV_METHODES_IServiceResponsableGEP(M)                                                                       \
  M(void, CreerSurModele, (Const, TypeResponsableGEP, AResponsableGEP), (Out, Cardinal, ANumeroCree))               \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroResponsableGEP), (Const, TypeResponsableGEP, AResponsableGEP)) \
  M(void, ModifierAdresse1, (Valeur, Cardinal, ANumeroResponsableGEP), (Const, String, AAdresse1))                  \
  M(void, ModifierAdresse2, (Valeur, Cardinal, ANumeroResponsableGEP), (Const, String, AAdresse2))                  \
  M(void, ModifierAdresse3, (Valeur, Cardinal, ANumeroResponsableGEP), (Const, String, AAdresse3))                  \
  M(void, ModifierAdresse4, (Valeur, Cardinal, ANumeroResponsableGEP), (Const, String, AAdresse4))                  \
  M(void, ModifierCodePostal, (Valeur, Cardinal, ANumeroResponsableGEP), (Const, String, ACodePostal))              \
  M(void, ModifierVille, (Valeur, Cardinal, ANumeroResponsableGEP), (Const, String, AVille))                        \
  M(void, ModifierDepartement, (Valeur, Cardinal, ANumeroResponsableGEP), (Const, String, ADepartement))            \
  M(void, ModifierPays, (Valeur, Cardinal, ANumeroResponsableGEP), (Valeur, Cardinal, ANumeroPays))                 \
  M(void, ModifierProfession, (Valeur, Cardinal, ANumeroResponsableGEP), (Valeur, Cardinal, ANumeroProfession))     \
  M(TRef<IResultat>, ModifierProfessionTableau, (Const, TCardinalDynArray, ATableauResponsablesGEP),                \
    (Valeur, Cardinal, ANumeroProfession), (Valeur, TypeOptionOperationTableau, AOption))                           \
  M(void, ModifierSituation, (Valeur, Cardinal, ANumeroResponsableGEP), (Valeur, Cardinal, ANumeroSituation))       \
  M(TRef<IResultat>, ModifierSituationTableau, (Const, TCardinalDynArray, ATableauResponsablesGEP),                 \
    (Valeur, Cardinal, ANumeroSituation), (Valeur, TypeOptionOperationTableau, AOption))                            \
  M(void, ModifierEmail, (Valeur, Cardinal, ANumeroResponsableGEP), (Const, String, AEmail))                        \
  M(void, ModifierTelephone, (Valeur, Cardinal, ANumeroResponsableGEP), (Const, String, ATelephone))                \
  M(void, ModifierTelephonePortable, (Valeur, Cardinal, ANumeroResponsableGEP), (Const, String, ATelephonePortable)) \
  M(void, ModifierAutreTelephone, (Valeur, Cardinal, ANumeroResponsableGEP), (Const, String, AAutreTelephone))      \
  M(void, ModifierCivilite, (Valeur, Cardinal, ANumeroResponsableGEP), (Valeur, Cardinal, ANumeroCivilite))         \
  M(TRef<IResultat>, ModifierCiviliteTableau, (Const, TCardinalDynArray, ATableauResponsablesGEP),                  \
    (Valeur, Cardinal, ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption))                             \
  M(void, ModifierAvecSMS, (Valeur, Cardinal, ANumeroResponsableGEP), (Valeur, Boolean, AAvecSMS))                  \
  M(void, ModifierAdressePrivee, (Valeur, Cardinal, ANumeroResponsableGEP), (Valeur, Boolean, AAdressePrivee))      \
  M(void, ModifierIdPrv, (Valeur, Cardinal, ANumeroResponsableGEP), (Valeur, Cardinal, AIdPrv))                     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroResponsableGEP))                                                     \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauResponsablesGEP),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  M(TRef<IResultat>, SupprimerTous, (Valeur, TypeOptionOperationTableau, AOption))
// The interface expands the list above, so a new operation needs a line there and a matching
// method in the implementation. Were this service ever to travel, the empty list below would have
// to name AResponsableGEP, ANumeroCree, ANumeroResponsableGEP and
// ATableauResponsablesGEP.Elements, as well as the country, profession, situation and civility
// numbers.
QV_INTERFACE_SERVICE(IServiceResponsableGEP, "{23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}")

// A local proxy: nothing travels, nothing is declared.
#define QV_CONVERSIONS_IServiceResponsableGEP(D)

TRef<IServiceResponsableGEP> GetServiceResponsableGEP(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
