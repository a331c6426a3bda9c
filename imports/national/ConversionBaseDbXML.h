// The conversions between the national exports' texts and the staging fields' values, and the
// search of an article by its key. None raises and none reads the process's locale: numbers take
// "." as decimal separator whatever the machine's settings.
//
// Dates: ConvertirEnDate reads day/month/year, one or two digits for the day and the month, four
// for the year ("5/3/2024", "05/03/2024"); ConvertirEnDateXML reads year-month-day, four digits
// for the year, one or two for the others ("2024-03-05"). Anything else (a two-digit year, text
// after the date, a day that does not exist) gives 0.
#pragma once

#include "imports/national/BaseDbXML.h"

namespace qv {

QV_RESOURCESTRING(SArticleInexistantCle, u"L'article de type %s et de clé primaire %s n'existe pas !")

class TConversionBaseDbXML : public TClasseNonInstanciable {
 public:
  static TDateTime ConvertirEnDate(const String& AChaine);
  static TDateTime ConvertirEnDateXML(const String& AChaine);
  // 4294967295 when the text is not a decimal integer (or is negative, or too large).
  static Cardinal ConvertirEnEntier(const String& AChaine);
  static Double ConvertirEnReel(const String& AChaine);
  // A number: True unless zero; else "true" / "false" in any case; False otherwise.
  static Boolean ConvertirEnBooleen(const String& AChaine);
  // "yyyy-mm-dd".
  static String ConvertirDeDate(TDateTime ADate);
  static String ConvertirDeDateXML(TDateTime ADate) { return ConvertirDeDate(ADate); }
  // AEntier raised to AMinValue, lowered to AMaxValue (unsigned comparisons; -1 no bound).
  static String ConvertirDeEntier(Cardinal AEntier, Integer AMinValue, Integer AMaxValue);
  // General format with "."; the empty text for 0.
  static String ConvertirDeReel(Double AReel);
  static String ConvertirDeBooleen(Boolean ABoolean) { return ABoolean ? u"true" : u"false"; }
  // Hours and minutes, at least two digits each: 90 gives "0130".
  static String DureeDeMinutesEnChaineSTS(Cardinal ADureeMinutes);
  // The article of class ATypeArticle whose key is AChaine: nil for an empty key or a base
  // without that table; the found article; with AAvecCreation a new article of that key;
  // otherwise the transient article (standing for no row) and AErreur 132 when
  // AEstPartieClePrimaire, else 136. The caller releases the article it gets.
  static TRef<TArticleDbXML> GetArticle(const String& AChaine, TypeClasseArticle ATypeArticle,
                                        Boolean AEstPartieClePrimaire, TBaseDbXML* ABaseDbXML,
                                        TRef<IErreurStatut>& AErreur, Boolean AAvecCreation);
  static TRef<TArticleDbXML> GetArticle(const String& AChaine, TypeClasseArticleDbXML ATypeArticle,
                                        Boolean AEstPartieClePrimaire, TBaseDbXML* ABaseDbXML,
                                        TRef<IErreurStatut>& AErreur, Boolean AAvecCreation) {
    return GetArticle(AChaine, ATypeArticle ? ATypeArticle->Article : nullptr, AEstPartieClePrimaire, ABaseDbXML,
                      AErreur, AAvecCreation);
  }
};

}  // namespace qv
