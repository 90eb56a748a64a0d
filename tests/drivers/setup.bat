@echo off
echo bat^|%0^|%CD%^|-^|-^|-^|-^|-^|%0 %*^|%*>>"%DRVTEST_LOG%"
