/*
 * Turns what stored letters refer to (an archived file, persons by ident, a student's class) into
 * the numbers and texts the base works with. The person functions lead to IdentIndividuVersNumero
 * or its mirror, which take the table from the kind of person through the base's genre map; the
 * eight-value coding is first brought to that kind. A result of 0 or an empty text means that
 * nothing was found or made, so callers must test for it. Conversion errors are handed back
 * through AErreur.
 */
#include "school/stored/communication/ConversionsLettres.h"

#include <exception>
#include <stdexcept>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVPath.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/communication/UtilitaireDor_Message.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/communication/TableCP_FichierExterne.h"

namespace qv {


Cardinal EnregistrerFichierLettreAncien(TNetXiDor& ATable, StringView ANom, Cardinal AGenre) {
  const String Nom(Trim(ANom));
  TXiFichierExterne* Fichiers = ATable.TableDeBase<TXiFichierExterne>();
  String Racine = Fichiers ? Fichiers->GetRepertoireRacineDeGenre(AGenre) : String();
  // Without the table or a configured folder the check below still needs a root to compare with.
  if (Racine.empty()) Racine = u"/";
  // The check comes before the services are asked for anything, so a refused name never reaches
  // them.
  if (CheminContenuDansRacine(Racine, Nom).empty()) {
    AjouterEvenementSiPublie(u"Base", u"Anomalie", Texte(SFichierLettreHorsDossier, {ATable.GetNom()}), Nom, 1);
    return 0;
  }
  // The try covers obtaining the services as well as the creation: a standard exception from
  // either is journalled and becomes 0, as a refusal does.
  try {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    if (!Services) return 0;
    return Services->CreerFichierExterne(ATable.GetBaseXi(), Nom, AGenre, 0, String());
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"EnregistrerFichierLettreAncien");
    return 0;
  }
}

void AbandonnerLectureArticle(TRef<IErreur>& AErreur) {
  // The assignment replaces any error AErreur already held.
  AErreur = TRef<IErreur>(qv::Creer<TErreurAbandonLectureArticle>().get());
}

namespace {

// The range is tested before the cast, so TableDuGenre never receives a value outside
// GIM_Professeur to GIM_RespEntreprise. A null result means a base of another class, a kind out of
// range, or no table for that kind.
TXiClientServeur_* TableIndividu(TNetXiDor& ATable, Integer AGenre) {
  auto* Base = dynamic_cast<TBaseXiDor*>(ATable.GetBaseXi());
  if (!Base || AGenre < GIM_Professeur || AGenre > GIM_RespEntreprise) return nullptr;
  return Base->TableDuGenre(static_cast<TypeGenreIndividuMessage>(AGenre));
}

}  // namespace

Cardinal IdentIndividuVersNumero(TNetXiDor& ATable, Integer AGenre, Cardinal AIdent, bool AObligatoire,
                                 TRef<IErreur>& AErreur) {
  // TableIndividu makes the same test, but its null table alone would not record that the kind is
  // the cause.
  if (AGenre < GIM_Professeur || AGenre > GIM_RespEntreprise) {
    ATable.AjouterErreurDeserialisation(AErreur, Texte(SGenreDestinataireInexistant));
    return 0;
  }
  return IdentVersNumero(TableIndividu(ATable, AGenre), AIdent, AObligatoire, 0, false, AErreur, &ATable);
}

Cardinal NumeroIndividuVersIdent(TNetXiDor& ATable, Integer AGenre, Cardinal ANumero, TRef<IErreur>& AErreur) {
  if (AGenre < GIM_Professeur || AGenre > GIM_RespEntreprise) return 0;
  return NumeroVersIdent(TableIndividu(ATable, AGenre), ANumero, false, 0, false, AErreur, &ATable);
}

Cardinal IdentIndividuCourantVersNumero(TNetXiDor& ATable, Integer AGenre, Cardinal AIdent, TRef<IErreur>& AErreur) {
  // The test comes first because IdentIndividuVersNumero would record an error for the kinds it
  // refuses.
  return AGenre >= GIM_Professeur && AGenre <= GIM_RespEntreprise
             ? IdentIndividuVersNumero(ATable, AGenre, AIdent, false, AErreur)
             : 0;
}

Cardinal IdentIndividuHuitValeursVersNumero(TNetXiDor& ATable, Integer AGenre, Cardinal AIdent, bool AKRT,
                                            bool AObligatoire, TRef<IErreur>& AErreur) {
  // The meaning of 3, 4 and 5 depends on AKRT: 4 is looked up as GIM_Personnel when AKRT is false,
  // while 3 without AKRT and 5 with it leave the switch and end in the error below.
  switch (AGenre) {
    case 0:
    case 1:
    case 2:
    case 6:
    case 7: return IdentIndividuVersNumero(ATable, GenreIndividuDeHuitValeurs(AGenre), AIdent, AObligatoire, AErreur);
    case 3:
    case 4:
      // The two council converters receive neither AObligatoire nor AErreur, so an ident they
      // cannot translate leaves AErreur as it was.
      if (AKRT)
        return AGenre == 3 ? TraduirePresidentConseilKRTAvantDorvan(ATable, AIdent)
                           : TraduireAutreParticipantConseilKRTAvantDorvan(ATable, AIdent);
      if (AGenre == 4) return IdentIndividuVersNumero(ATable, GIM_Personnel, AIdent, AObligatoire, AErreur);
      break;
    case 5:
      if (!AKRT) return IdentIndividuVersNumero(ATable, GIM_MaitreDeStage, AIdent, AObligatoire, AErreur);
      break;
    default: break;
  }
  ATable.AjouterErreurDeserialisation(AErreur, Texte(SGenreDestinataireInexistant));
  return 0;
}

String NomClasseEleveAuJour(TNetXiDor& ATable, Cardinal ANumeroEleve, TDateTime ADate) {
  if (ANumeroEleve == 0) return String();
  auto* Base = dynamic_cast<TBaseXiDor*>(ATable.GetBaseXi());
  const auto* Requetes = Base ? Base->Requetes<TRequetesEleveVlt>() : nullptr;
  TXiClasse* Classes = ATable.TableDeBase<TXiClasse>();
  TypeClasse Classe{};
  // The period starts and ends on ADate, so the class is the one of that day, not of the whole
  // year. A failed read of the class gives the empty name.
  if (Requetes && Classes &&
      Classes->LireArticle(Requetes->GetClasseDeLElevePourLaPeriode(ANumeroEleve, ADate, ADate), Classe))
    return Classe.Nom;
  return String();
}

String NomPrenomIndividu(TNetXiDor& ATable, TypeGenreIndividuMessage AGenre, Cardinal ANumero) {
  // The display belongs to this function and is destroyed on return, once the resulting String has
  // been made.
  const std::unique_ptr<TVisuMessage> Visu = VisuMessagePourGenre(dynamic_cast<TBaseXiDor*>(ATable.GetBaseXi()), AGenre);
  return Visu && ANumero != 0 ? Visu->NomPrenomIndividuNumero(ANumero) : String();
}

TypeCategorieMessage CategorieDeModeleCourrierKRT(Byte AModele) {
  // CourrierDemandePourRemplacement, CourrierRemplacement, CourrierConseil, CourrierDiversKRT,
  // CourrierSessionConseil, CourrierRencontre, CourrierResponsableSansEleve, CourrierAbsenceKRT.
  static constexpr TypeCategorieMessage Categories[] = {CM_DemandePourRemplacement, CM_Remplacement,
                                                         CM_Conseil,                 CM_Divers,
                                                         CM_SessionConseil,          CM_Rencontre,
                                                         CM_ResponsableSansEleve,    CM_Absence};
  // AModele indexes the table directly, so the order of its entries must not change: 2 gives
  // CM_Conseil and 7 CM_Absence, while 8 or more falls back to CM_Divers instead of reading past
  // the end.
  return AModele < std::size(Categories) ? Categories[AModele] : CM_Divers;
}

}  // namespace qv
