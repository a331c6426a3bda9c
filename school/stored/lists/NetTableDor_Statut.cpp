/*
 * Gives older timetabling statuses an origin worked out from their label, and sees to it that the
 * table has its two built-in statuses. Both halves meet on the origin: the conversion sets it on a
 * recognised label, and the manager searches by it before it tries the label or a creation.
 */
#include "school/stored/lists/NetTableDor_Statut.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/lists/TableDor_Statut.h"

namespace qv {

QV_RESOURCESTRING(SStatutDefinitif, u"Définitif")
QV_RESOURCESTRING(SStatutProvisoire, u"Provisoire")

void TNetStatutKRTAvant1600::ConvertirNetEnXi(const TypeNetStatutKRTAvant1600& ANet, TypeStatut& AXi,
                                              TRef<IErreur>& AErreur, Integer) {
  // The copy comes first because the origin below is worked out from AXi.Libelle, which it fills.
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The country edition's words: Italian (1), English (6), French otherwise.
  const Byte Pays = GetPaysCourant();
  const char16_t* Definitif = Pays == 1 ? u"Titolare" : Pays == 6 ? u"Definitive" : u"Définitif";
  const char16_t* Provisoire = Pays == 1 ? u"Provvisorio" : Pays == 6 ? u"Temporary" : u"Provisoire";
  // The rank follows the order of the list, from 1: in edition 6, "Temporary" gives 2 and so the
  // provisional origin. A label that matches neither word is the user's.
  switch (RangDeLibelle(AXi.Libelle, {Definitif, Provisoire})) {
    case 1: AXi.OrigineCreation = OCST_Pre_Definitif; break;
    case 2: AXi.OrigineCreation = OCST_Pre_Provisoire; break;
    default: AXi.OrigineCreation = OCST_Utilisateur;
  }
}

void TGestionnaireArticlesInitiauxStatut::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiStatut* Table = BaseXiDor().Table<TXiStatut>();
  if (!Table) return;
  struct TLigne {
    String Libelle;
    TypeStatutProfesseur Statut;
    TypeOrigineCreationStatutProfesseur Origine;
  };
  const TLigne Lignes[] = {{Texte(SStatutDefinitif), STP_Definitif, OCST_Pre_Definitif},
                           {Texte(SStatutProvisoire), STP_Provisoire, OCST_Pre_Provisoire}};
  // The creation service receives the kind of status and the origin together with the label; the
  // number found or created is not kept here.
  for (const TLigne& L : Lignes)
    TrouverOuCreer(
        *Table, L.Origine, [&] { return Table->ChercherParOrigineCreation(L.Origine); },
        [&] { return Table->NumeroDeChamp(Table->FIndexLibelle, &TypeStatut::Libelle, L.Libelle); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerStatut(B, L.Libelle, L.Statut, L.Origine); }, true,
        ALectureSeule, u"TGestionnaireArticlesInitiauxStatut");
}

QV_INSTANCIATEUR_NET_DOR(STATUT, &TInstanciateurStatut::Instancier)

}  // namespace qv
