// The print headers' remote services: IServiceEnteteCP, common to the maker's products, and the
// school's IServiceEntete, which extends it; their operations in wire order (a client sends 3 +
// the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Entete.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// A forward declaration is enough because GetServiceEntete only takes a pointer to the list; code
// that builds or reads a list needs the full type from its own header.
class TListeProxiesServicesInvocables;

// The order of the entries is part of the protocol: an operation inserted between Creer and
// ModifierLibelle would raise the number of ModifierLibelle and of each later entry by one, and
// existing clients would reach the wrong operation. Text, its authorisation, font, height, style
// and colour are set per AIndex, a signed Integer whose bounds the signature does not give, while
// the alignment takes no index and so applies to the header as a whole. The backslashes join the
// list into one line, so a // comment inside it would swallow the entries after it.
#define QV_METHODES_IServiceEnteteCP(M)                                                                        \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                      \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroEntete), (Const, String, ALibelle))                       \
  M(void, ModifierAfficherLeLogo, (Valeur, Cardinal, ANumeroEntete), (Valeur, Boolean, AAfficherLeLogo))       \
  M(void, ModifierTailleR, (Valeur, Cardinal, ANumeroEntete), (Valeur, Cardinal, ATailleR))                    \
  M(void, ModifierTailleB, (Valeur, Cardinal, ANumeroEntete), (Valeur, Cardinal, ATailleB))                    \
  M(void, ModifierAfficherLeTexte, (Valeur, Cardinal, ANumeroEntete), (Valeur, Boolean, AAfficherLeTexte))     \
  M(void, ModifierProportions, (Valeur, Cardinal, ANumeroEntete), (Valeur, Boolean, AProportions))             \
  M(void, ModifierAffichageADroite, (Valeur, Cardinal, ANumeroEntete), (Valeur, Boolean, AAffichageADroite))   \
  M(void, ModifierAffichageCadre, (Valeur, Cardinal, ANumeroEntete), (Valeur, Boolean, AAffichageCadre))       \
  M(void, ModifierTexte, (Valeur, Cardinal, ANumeroEntete), (Valeur, Integer, AIndex), (Const, String, ATexte)) \
  M(void, ModifierAutorisationTexte, (Valeur, Cardinal, ANumeroEntete), (Valeur, Integer, AIndex),             \
    (Valeur, Boolean, AAutorisationTexte))                                                                     \
  M(void, ModifierPolice, (Valeur, Cardinal, ANumeroEntete), (Valeur, Integer, AIndex), (Const, String, APolice)) \
  M(void, ModifierHeight, (Valeur, Cardinal, ANumeroEntete), (Valeur, Integer, AIndex), (Valeur, Word, AHeight)) \
  M(void, ModifierStyle, (Valeur, Cardinal, ANumeroEntete), (Valeur, Integer, AIndex), (Valeur, Word, AStyle))  \
  M(void, ModifierCouleur, (Valeur, Cardinal, ANumeroEntete), (Valeur, Integer, AIndex), (Valeur, Integer, ACouleur)) \
  M(void, ModifierAlignementTexte, (Valeur, Cardinal, ANumeroEntete), (Valeur, TypeAlignementTexte, AAlignementTexte)) \
  M(void, ModifierLogo, (Valeur, Cardinal, ANumeroEntete), (Const, TBytes, ALogo))                             \
  M(void, SupprimerLogo, (Valeur, Cardinal, ANumeroEntete))                                                    \
  M(void, _Supprimer, (Valeur, Cardinal, ANumeroEntete))                                                       \
  M(TRef<IResultat>, _SupprimerTableau, (Const, TCardinalDynArray, ATableauEntetes),                           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                             \
  M(void, CreerSurModele, (Const, TypeEnteteCP, AEntete), (Out, Cardinal, ANumeroCree))                        \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroEntete), (Const, TypeEnteteCP, AEntete))
// The base has to be declared before IServiceEntete, which derives from it. The two carry
// different GUIDs, and GetServiceEntete returns the derived one. _Supprimer and _SupprimerTableau
// here take the same parameters as Supprimer and SupprimerTableau there, but the names differ, so
// they remain separate operations. The derived conversions can simply reuse this interface's list
// because those two add no new parameter names; renaming ANumeroEntete or ATableauEntetes means
// changing the matching conversion entry too.
QV_INTERFACE_SERVICE(IServiceEnteteCP, "{A96F5354-8DD4-426F-B87C-6CF60A337002}")

#define QV_METHODES_IServiceEntete(M)                    \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroEntete)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauEntetes), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE_DERIVEE(IServiceEntete, IServiceEnteteCP, "{D6749427-FB29-404F-9346-9D4A3154AC87}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceEnteteCP(D)          \
  D(Numero, ANumeroEntete, TXiEntete)               \
  D(Numero, ATableauEntetes.Elements, TXiEntete)    \
  D(Numero, ANumeroCree, TXiEntete)
#define QV_CONVERSIONS_IServiceEntete(D) QV_CONVERSIONS_IServiceEnteteCP(D)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceEntete> GetServiceEntete(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
