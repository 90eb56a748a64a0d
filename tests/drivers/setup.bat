@echo off
echo bat^|%0^|%CD%^|-^|%*>>"%DRVTEST_LOG%"
